# karvo-case: a case as JSON in, its outcome as JSON out. It needs
# nlohmann-json (Debian: nlohmann-json3-dev), found by
# cmake/optional_parts.cmake, which leaves it out, and says so, without it.
# The console programs never link it; it writes the par files and settles
# its standard streams as they do, with the driver's own.
if(KARVO_CASE_COMMAND)
  add_executable(karvo-case programs/karvo_case/karvo_case.cpp programs/karvo_case/case_json.cpp)
  target_link_libraries(karvo-case PRIVATE karvo karvo_driver nlohmann_json::nlohmann_json)

  # The schema of karvo-case's JSON (docs/case.schema.json), written from its
  # template with every limit taken from the rule that owns it. The target
  # case_schema writes it again; the test case_command.schema_written fails
  # while it differs from what would be written.
  add_executable(karvo_case_schema programs/karvo_case/write_case_schema.cpp)
  target_link_libraries(karvo_case_schema PRIVATE karvo_case_core nlohmann_json::nlohmann_json)
  set(karvo_case_schema_template ${CMAKE_SOURCE_DIR}/programs/karvo_case/case.schema.template.json)
  add_custom_target(case_schema
                    COMMAND karvo_case_schema ${karvo_case_schema_template} "${karvo_programs}"
                            > ${CMAKE_SOURCE_DIR}/docs/case.schema.json
                    VERBATIM COMMENT "Writing docs/case.schema.json")
endif()
