# karvo-case: a case as JSON in, its outcome as JSON out. It needs
# nlohmann-json (Debian: nlohmann-json3-dev); without it the command is left
# out, and said so. The console programs never link it.
option(KARVO_CASE_COMMAND "Build karvo-case, the JSON command (when nlohmann-json is found)" ON)
set(karvo_case_command OFF)
if(KARVO_CASE_COMMAND)
  find_package(nlohmann_json 3 CONFIG QUIET)
  if(nlohmann_json_FOUND)
    set(karvo_case_command ON)
    add_executable(karvo-case programs/karvo_case/karvo_case.cpp programs/karvo_case/case_json.cpp)
    target_link_libraries(karvo-case PRIVATE karvo nlohmann_json::nlohmann_json)
  else()
    message(STATUS "karvo-case left out: nlohmann-json not found (Debian: nlohmann-json3-dev)")
  endif()
endif()
