# The programs as installed: `cmake --install` into a scratch prefix that is
# then moved, and the moved programs run from folders of their own.
#
#   cmake -DSTEP=<step> -DBUILD=<build folder> -DSCRATCH=<scratch folder>
#         -DTRANSCRIPTS=<tests/transcripts> -DDATA=<data> -P installed_programs.cmake
#
# Steps: install (install and move the prefix; the others need it first),
# shipped (an empty working folder: the installed calibration file is read),
# own (a working folder with its own file: that file wins), none (neither
# file: the program stops naming every place it looked).

set(prefix "${SCRATCH}/moved")

# name; calibration file; input of an uninterrupted case; its target line;
# rows of PARBALL and PAROVER; a transcript made with the fixture calibration.
set(programs karvo50 karvo20)
set(karvo50_calibration D502014)
set(karvo50_input "\n50\nn\n240\nn\nn\nn\n")
set(karvo50_target "The target score for Team-2 in 50 Overs &  0 Ball(s)= 241 Runs")
set(karvo50_rows 303 53)
set(karvo50_transcript odi_all_three_questions)
set(karvo20_calibration D202014)
set(karvo20_input "\n20\nn\n150\nn\nn\nn\n")
set(karvo20_target "The target score for Team-2 in 20 Overs &  0 Ball(s)= 151 Runs")
set(karvo20_rows 123 23)
set(karvo20_transcript t20_first_innings_interrupted)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(line_count file result)
  file(READ "${file}" content)
  string(REGEX MATCHALL "\n" ends "${content}")
  list(LENGTH ends count)
  set(${result} ${count} PARENT_SCOPE)
endfunction()

# Runs `program` in a fresh folder `work`, holding `calibration` as
# `calibrationName` when given, on the input in `inputFile`.
function(run_in work program inputFile calibrationName calibration)
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  if(calibration)
    configure_file("${calibration}" "${work}/${calibrationName}" COPYONLY)
  endif()
  execute_process(COMMAND "${program}" WORKING_DIRECTORY "${work}" INPUT_FILE "${inputFile}"
                  OUTPUT_FILE "${work}.stdout" ERROR_FILE "${work}.stderr" RESULT_VARIABLE status)
  set(status ${status} PARENT_SCOPE)
endfunction()

function(expect_same expected actual)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${actual}" RESULT_VARIABLE different)
  if(different)
    fail("${actual} differs from ${expected}")
  endif()
endfunction()

if(STEP STREQUAL "install")
  # The scratch folder is made here, log included, so that the install tests
  # run alone on a fresh build tree (ctest -L install).
  file(REMOVE_RECURSE "${SCRATCH}")
  file(MAKE_DIRECTORY "${SCRATCH}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${SCRATCH}/installed"
                  OUTPUT_FILE "${SCRATCH}/install.log" ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("cmake --install failed (${status}): ${errors}")
  endif()
  # The tree as a whole moves elsewhere; nothing may point back into it.
  file(RENAME "${SCRATCH}/installed" "${prefix}")
  foreach(installed bin/karvo50 bin/karvo20 share/karvo/D502014 share/karvo/D202014
                    share/doc/karvo/README.md share/doc/karvo/calibration.md share/doc/karvo/copyright)
    if(NOT EXISTS "${prefix}/${installed}")
      fail("${installed} was not installed")
    endif()
  endforeach()
  if(NOT EXISTS "${prefix}/share/doc/karvo/changelog.gz" AND NOT EXISTS "${prefix}/share/doc/karvo/changelog")
    fail("no changelog was installed")
  endif()
  foreach(program IN LISTS programs)
    if(NOT EXISTS "${prefix}/share/man/man1/${program}.1.gz" AND NOT EXISTS "${prefix}/share/man/man1/${program}.1")
      fail("no manual page for ${program}")
    endif()
  endforeach()

elseif(STEP STREQUAL "shipped")
  foreach(program IN LISTS programs)
    set(input "${SCRATCH}/shipped.${program}.in")
    file(WRITE "${input}" "${${program}_input}")
    set(work "${SCRATCH}/shipped.${program}")
    run_in("${work}" "${prefix}/bin/${program}" "${input}" "" "")
    if(NOT status EQUAL 0)
      file(READ "${work}.stderr" errors)
      fail("${program} stopped with status ${status}: ${errors}")
    endif()
    file(READ "${work}.stdout" out)
    string(FIND "${out}" "${${program}_target}" at)
    if(at EQUAL -1)
      fail("${program} did not show \"${${program}_target}\" (see ${work}.stdout)")
    endif()
    list(GET ${program}_rows 0 parBallRows)
    list(GET ${program}_rows 1 parOverRows)
    foreach(file PARBALL PAROVER)
      line_count("${work}/${file}" rows)
      if(file STREQUAL "PARBALL")
        set(wanted ${parBallRows})
      else()
        set(wanted ${parOverRows})
      endif()
      if(NOT rows EQUAL wanted)
        fail("${program}: ${file} has ${rows} lines, not ${wanted}")
      endif()
    endforeach()
    file(GLOB left RELATIVE "${work}" "${work}/*")
    list(SORT left)
    if(NOT left STREQUAL "PARBALL;PAROVER")
      fail("${program} left ${left} in its working folder")
    endif()
    # The tables are those of the shipped file: the same as with the source
    # tree's copy in the working folder.
    set(reference "${SCRATCH}/shipped.${program}.reference")
    run_in("${reference}" "${prefix}/bin/${program}" "${input}" "${${program}_calibration}"
           "${DATA}/${${program}_calibration}")
    expect_same("${reference}/PARBALL" "${work}/PARBALL")
    expect_same("${reference}/PAROVER" "${work}/PAROVER")
  endforeach()

elseif(STEP STREQUAL "own")
  foreach(program IN LISTS programs)
    set(case "${TRANSCRIPTS}/${${program}_transcript}")
    # The fixture's figures differ from the shipped file's, so the transcript
    # is matched only when the working folder's file is the one read.
    set(shipped "${SCRATCH}/own.${program}.shipped")
    run_in("${shipped}" "${prefix}/bin/${program}" "${case}.in" "" "")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${case}.stdout" "${shipped}.stdout"
                    RESULT_VARIABLE different)
    if(NOT different)
      fail("the shipped ${${program}_calibration} gives the fixture's dialogue: the test proves nothing")
    endif()
    set(work "${SCRATCH}/own.${program}")
    run_in("${work}" "${prefix}/bin/${program}" "${case}.in" "${${program}_calibration}"
           "${TRANSCRIPTS}/calibration.txt")
    expect_same("${case}.stdout" "${work}.stdout")
    expect_same("${case}.PARBALL" "${work}/PARBALL")
    expect_same("${case}.PAROVER" "${work}/PAROVER")
  endforeach()

elseif(STEP STREQUAL "none")
  # A copy of the installed tree without the calibration files.
  set(bare "${SCRATCH}/bare")
  file(REMOVE_RECURSE "${bare}")
  file(COPY "${prefix}/" DESTINATION "${bare}")
  file(REMOVE "${bare}/share/karvo/D502014" "${bare}/share/karvo/D202014")
  foreach(program IN LISTS programs)
    set(input "${SCRATCH}/none.${program}.in")
    file(WRITE "${input}" "${${program}_input}")
    set(work "${SCRATCH}/none.${program}")
    run_in("${work}" "${bare}/bin/${program}" "${input}" "" "")
    file(READ "${work}.stderr" errors)
    if(status EQUAL 0)
      fail("${program} ran without a calibration file")
    endif()
    file(REAL_PATH "${work}" workPath)
    file(REAL_PATH "${bare}" barePath)
    foreach(place "${workPath}/${${program}_calibration}" "${barePath}/share/karvo/${${program}_calibration}")
      string(FIND "${errors}" "${place}" at)
      if(at EQUAL -1)
        fail("${program}'s message does not name ${place}: ${errors}")
      endif()
    endforeach()
    file(READ "${work}.stdout" out)
    string(FIND "${out}" "The target score" at)
    if(NOT at EQUAL -1)
      fail("${program} showed a target without a calibration file")
    endif()
  endforeach()

else()
  fail("unknown STEP '${STEP}'")
endif()
