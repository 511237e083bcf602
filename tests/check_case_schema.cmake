# docs/case.schema.json must be what karvo_case_schema writes from its
# template: its limits come from the rules' owners, never typed into it.
#
#   -DWRITER=<karvo_case_schema> -DTEMPLATE=<template> -DPROGRAMS=<a;b>
#   -DSCHEMA=<docs/case.schema.json> -DWORK=<scratch folder>

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${WRITER} ${TEMPLATE} "${PROGRAMS}"
                OUTPUT_FILE ${WORK}/case.schema.json
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "karvo_case_schema failed (${status}): ${errors}")
endif()
file(READ ${WORK}/case.schema.json written)
file(READ ${SCHEMA} documented)
if(NOT written STREQUAL documented)
  message(FATAL_ERROR "${SCHEMA} is not as its template and the rules write it "
                      "(written: ${WORK}/case.schema.json); write it again with "
                      "cmake --build <build> --target case_schema")
endif()
