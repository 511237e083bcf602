# The dialogue seeds are whole cases typed at a program, each ending with no
# to the question whether to try another, unless named for what else they
# are: regression-* (inputs that once broke a target) and stops-* (inputs
# that stop the program on purpose). A change to the questions that a seed no
# longer follows fails here, rather than leaving the fuzzer a corpus that
# stops at the first answer out of step.
#
#   cmake -DPROGRAM=... -DCALIBRATION=... -DCALIBRATION_NAME=D502014 \
#         -DSEEDS=<folder> -DWORK=<scratch> -P seeds_follow_dialogue.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
configure_file("${CALIBRATION}" "${WORK}/${CALIBRATION_NAME}" COPYONLY)
file(GLOB seeds "${SEEDS}/*")
set(followed 0)
set(failed "")
foreach(seed IN LISTS seeds)
  get_filename_component(name "${seed}" NAME)
  if(name MATCHES "^(regression|stops)-")
    continue()
  endif()
  execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${WORK}" INPUT_FILE "${seed}"
                  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND failed "  ${name}: status ${status}, ${errors}")
  endif()
  math(EXPR followed "${followed} + 1")
endforeach()
if(failed)
  message(FATAL_ERROR "Seeds that no longer follow the dialogue to its end:\n${failed}")
endif()
if(followed EQUAL 0)
  message(FATAL_ERROR "No whole-case seeds in ${SEEDS}")
endif()
message(STATUS "${followed} seeds followed the dialogue to its end")
