# karvo-case: a case as JSON in, its outcome as JSON out. It needs
# nlohmann-json (Debian: nlohmann-json3-dev), found by
# cmake/optional_parts.cmake, which leaves it out, and says so, without it.
# The console programs never link it; it writes the par files and settles
# its standard streams as they do, with the driver's own.
if(KARVO_CASE_COMMAND)
  add_executable(karvo-case programs/karvo_case/karvo_case.cpp programs/karvo_case/case_json.cpp)
  target_link_libraries(karvo-case PRIVATE karvo karvo_driver nlohmann_json::nlohmann_json)
endif()
