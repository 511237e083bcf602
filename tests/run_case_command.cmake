# One run of karvo-case against its expected output: tests/case_command/
# <name>.json or .jsonl is the input, <name>.args the options (one a line),
# <name>.out and <name>.status what it must write and return, and, where
# they exist, <name>.stderr and the PARBALL and PAROVER it must leave
# (<name>.stale, where it exists, is put in both files first). A case that
# reads a calibration file by its path has <name>.calibration, naming a
# shipped file below data/ (D502014, women/D202014): a copy of it is put at
# given/curves in the scratch folder, where the case or its options name it.
#
#   -DCOMMAND=<karvo-case> -DCASE=<folder>/<name> -DINPUT=<input file> -DWORK=<scratch folder>
#   -DDATA=<the repository's data/>

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Par files left by an earlier case, which this one must not leave in place.
if(EXISTS ${CASE}.stale)
  file(COPY_FILE ${CASE}.stale ${WORK}/PARBALL)
  file(COPY_FILE ${CASE}.stale ${WORK}/PAROVER)
endif()
if(EXISTS ${CASE}.calibration)
  file(STRINGS ${CASE}.calibration shipped)
  file(MAKE_DIRECTORY ${WORK}/given)
  file(COPY_FILE ${DATA}/${shipped} ${WORK}/given/curves)
endif()
set(args "")
if(EXISTS ${CASE}.args)
  file(STRINGS ${CASE}.args args)
endif()
execute_process(COMMAND ${COMMAND} ${args}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE shown
                ERROR_VARIABLE errors
                RESULT_VARIABLE status
                WORKING_DIRECTORY ${WORK})

file(READ ${CASE}.out expected)
if(NOT shown STREQUAL expected)
  file(WRITE ${WORK}/shown.out "${shown}")
  message(FATAL_ERROR "The output differs from ${CASE}.out (written to ${WORK}/shown.out)")
endif()
file(READ ${CASE}.status expectedStatus)
string(STRIP "${expectedStatus}" expectedStatus)
if(NOT status STREQUAL expectedStatus)
  message(FATAL_ERROR "Exit status ${status}, expected ${expectedStatus}; standard error:\n${errors}")
endif()
if(EXISTS ${CASE}.stderr)
  file(READ ${CASE}.stderr expectedErrors)
  if(NOT errors STREQUAL expectedErrors)
    message(FATAL_ERROR "Standard error differs from ${CASE}.stderr:\n${errors}")
  endif()
endif()
foreach(parFile PARBALL PAROVER)
  if(EXISTS ${CASE}.${parFile})
    file(READ ${CASE}.${parFile} expectedTable)
    file(READ ${WORK}/${parFile} writtenTable)
    if(NOT writtenTable STREQUAL expectedTable)
      message(FATAL_ERROR "${parFile} differs from ${CASE}.${parFile}")
    endif()
  elseif(EXISTS ${WORK}/${parFile})
    message(FATAL_ERROR "${parFile} was written though no par files were asked for")
  endif()
endforeach()
