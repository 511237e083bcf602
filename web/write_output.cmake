# What a program of the web build prints, written to a file (run by node,
# the build's emulator); the file is left alone when the program fails.
#   cmake -DEMULATOR=... -DPROGRAM=... -DOUTPUT=... -P write_output.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "${PROGRAM} could not write ${OUTPUT}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
