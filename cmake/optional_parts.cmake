# The parts beyond the two programs, each built when its libraries are found:
# the tests (GoogleTest), the calibration tool (zlib), karvo-case
# (nlohmann-json), the benchmarks (Google Benchmark) and, with the tests, the browser tests (emscripten, node,
# Debian's chromium and playwright-core from npm) and the npm package's test (emscripten, node, npm,
# nlohmann-json). A part whose libraries are
# missing is left out of this configure run, and one line says which and how
# to add them, so that the programs build on a machine with nothing but a
# compiler and CMake. tools/install_dependencies.sh installs all of them.
#
# A part that is left out has its option turned off for this run only (the
# cached option stays ON), so configuring again after installing what was
# missing brings it back.

set(karvo_left_out "")

# Turns `option` off, naming `what` in the configure line, when `package` is
# not found; anything after `what` goes to find_package (a version, CONFIG).
# (A macro, so that what find_package sets stays in view.)
macro(karvo_leave_out_without option package what)
  if(${option})
    find_package(${package} ${ARGN} QUIET)
    if(NOT ${package}_FOUND)
      set(${option} OFF)
      list(APPEND karvo_left_out "${what}")
    endif()
  endif()
endmacro()

karvo_leave_out_without(KARVO_TESTS GTest "the tests (GoogleTest)")
karvo_leave_out_without(KARVO_CALIBRATION_TOOL ZLIB "the calibration tool (zlib)")
karvo_leave_out_without(KARVO_CASE_COMMAND nlohmann_json "karvo-case (nlohmann-json)" 3 CONFIG)
karvo_leave_out_without(KARVO_BENCH benchmark "the benchmarks (Google Benchmark)")

# The browser tests build the page with emscripten and drive Debian's
# chromium with the playwright-core of web/package.json (npm ci in web/).
# The sanitizer and fuzz builds never run them.
set(KARVO_BROWSER /usr/bin/chromium)
set(karvo_playwright ${CMAKE_SOURCE_DIR}/web/node_modules/playwright-core/package.json)
set(karvo_browser_tests OFF)
if(KARVO_TESTS AND NOT (KARVO_SANITIZE OR KARVO_FUZZ OR KARVO_WEB))
  find_program(KARVO_EMCMAKE emcmake)
  find_program(KARVO_NODE node)
  mark_as_advanced(KARVO_EMCMAKE KARVO_NODE)
  set(karvo_browser_missing "")
  if(NOT KARVO_EMCMAKE)
    list(APPEND karvo_browser_missing emscripten)
  endif()
  if(NOT KARVO_NODE)
    list(APPEND karvo_browser_missing node)
  endif()
  if(NOT EXISTS ${KARVO_BROWSER})
    list(APPEND karvo_browser_missing ${KARVO_BROWSER})
  endif()
  if(NOT EXISTS ${karvo_playwright})
    list(APPEND karvo_browser_missing "playwright-core in web/node_modules")
  endif()
  if(karvo_browser_missing)
    list(JOIN karvo_browser_missing ", " karvo_browser_missing)
    list(APPEND karvo_left_out "the browser tests (${karvo_browser_missing})")
  else()
    set(karvo_browser_tests ON)
  endif()
endif()

# The npm package's test builds karvo-case's package with emscripten, packs
# it, installs it into an empty folder and runs node's test runner there.
set(karvo_npm_tests OFF)
if(KARVO_TESTS AND NOT (KARVO_SANITIZE OR KARVO_FUZZ OR KARVO_WEB))
  find_program(KARVO_EMCMAKE emcmake)
  find_program(KARVO_NODE node)
  find_program(KARVO_NPM npm)
  find_path(KARVO_NLOHMANN_INCLUDE nlohmann/json.hpp)
  mark_as_advanced(KARVO_EMCMAKE KARVO_NODE KARVO_NPM KARVO_NLOHMANN_INCLUDE)
  set(karvo_npm_missing "")
  foreach(need IN ITEMS KARVO_EMCMAKE:emscripten KARVO_NODE:node KARVO_NPM:npm KARVO_NLOHMANN_INCLUDE:nlohmann-json)
    string(REPLACE ":" ";" need ${need})
    list(GET need 0 variable)
    list(GET need 1 name)
    if(NOT ${variable})
      list(APPEND karvo_npm_missing ${name})
    endif()
  endforeach()
  if(karvo_npm_missing)
    list(JOIN karvo_npm_missing ", " karvo_npm_missing)
    list(APPEND karvo_left_out "the npm package's test (${karvo_npm_missing})")
  else()
    set(karvo_npm_tests ON)
  endif()
endif()

if(karvo_left_out)
  list(JOIN karvo_left_out ", " karvo_left_out)
  message(STATUS "Left out, their libraries not being found: ${karvo_left_out}. "
                 "The programs build without them; to add them run tools/install_dependencies.sh "
                 "(it installs what is missing, as root or with sudo) and configure again.")
endif()
