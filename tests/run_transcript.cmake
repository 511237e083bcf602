# Runs one program on a typed input in a fresh scratch folder holding the
# calibration fixture, and compares standard output, standard error, the exit
# status and both par score files with the expected ones. Every expected file
# must exist: a case whose program writes no par file expects an empty one
# (the files are created when the first case begins). In standard error the
# scratch folder is written <scratch>, since messages name files by their
# full path. A case run with arguments has them in <name>.args, one a line;
# its fixture is put at elsewhere/curves instead, and the program runs alone,
# so that it reads only the file its arguments name.
#
#   cmake -DPROGRAM=... -DCALIBRATION_NAME=D502014 -DCALIBRATION=... \
#         -DCASE=<folder>/<name> -DWORK=<scratch> -P run_transcript.cmake
#
# With -DUPDATE=ON the expected files are written instead (then read them by
# eye before committing).

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(arguments "")
if(EXISTS "${CASE}.args")
  file(STRINGS "${CASE}.args" arguments)
endif()
if(CALIBRATION AND arguments)
  configure_file("${CALIBRATION}" "${WORK}/elsewhere/curves" COPYONLY)
endif()
if(CALIBRATION AND NOT arguments)
  configure_file("${CALIBRATION}" "${WORK}/${CALIBRATION_NAME}" COPYONLY)
else()
  # Without a file in the folder the program would read the shipped one laid
  # out beside it in the build; a copy of the program on its own finds none.
  file(COPY "${PROGRAM}" DESTINATION "${WORK}/alone")
  get_filename_component(programName "${PROGRAM}" NAME)
  set(PROGRAM "${WORK}/alone/${programName}")
endif()

execute_process(COMMAND "${PROGRAM}" ${arguments}
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE "${CASE}.in"
  OUTPUT_FILE "${WORK}/stdout"
  ERROR_FILE "${WORK}/stderr"
  RESULT_VARIABLE status)
file(WRITE "${WORK}/status" "${status}\n")
file(READ "${WORK}/stderr" errors)
string(REPLACE "${WORK}" "<scratch>" errorsShown "${errors}")
file(WRITE "${WORK}/stderr" "${errorsShown}")

set(compared stdout stderr status PARBALL PAROVER)
if(UPDATE)
  foreach(what IN LISTS compared)
    if(EXISTS "${WORK}/${what}")
      configure_file("${WORK}/${what}" "${CASE}.${what}" COPYONLY)
    endif()
  endforeach()
  return()
endif()

foreach(what IN LISTS compared)
  if(NOT EXISTS "${CASE}.${what}")
    message(FATAL_ERROR "${CASE}.${what} is missing: every case has all of ${compared}")
  endif()
  if(NOT EXISTS "${WORK}/${what}")
    message(FATAL_ERROR "the program left no ${what} (see ${WORK})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${CASE}.${what}" "${WORK}/${what}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${what} differs from ${CASE}.${what} (see ${WORK})")
  endif()
endforeach()
if(NOT status EQUAL 0 AND errors STREQUAL "")
  message(FATAL_ERROR "stopped with status ${status} but no message")
endif()
