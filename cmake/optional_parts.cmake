# The parts beyond the two programs, each built when its libraries are found:
# the tests (GoogleTest), the calibration tool (zlib, libzip, nlohmann-json), karvo-case
# (nlohmann-json), the benchmarks (Google Benchmark) and, with the tests, the browser tests (emscripten, node,
# nlohmann-json, Debian's chromium and playwright-core from npm) and the npm package's test (emscripten, node,
# npm, nlohmann-json). A part whose libraries are missing is left out of this configure run, and one line says
# which and how to add them, so that the programs build on a machine with nothing but a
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
karvo_leave_out_without(KARVO_CALIBRATION_TOOL nlohmann_json "the calibration tool (nlohmann-json)" 3 CONFIG)
# libzip through pkg-config: Debian's CMake package of it also wants the zip tools.
if(KARVO_CALIBRATION_TOOL)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(LIBZIP QUIET IMPORTED_TARGET libzip)
  endif()
  if(NOT LIBZIP_FOUND)
    set(KARVO_CALIBRATION_TOOL OFF)
    list(APPEND karvo_left_out "the calibration tool (libzip, pkg-config)")
  endif()
endif()
karvo_leave_out_without(KARVO_CASE_COMMAND nlohmann_json "karvo-case (nlohmann-json)" 3 CONFIG)
karvo_leave_out_without(KARVO_BENCH benchmark "the benchmarks (Google Benchmark)")

# Turns the test switch `flag` on when every need of those tests is there,
# else names `what` with its missing needs in the configure line. Each need
# is VARIABLE:name, the variable holding a program or file found, which must
# exist. The sanitizer and fuzz builds never run these tests.
function(karvo_test_needs flag what)
  set(${flag} OFF PARENT_SCOPE)
  if(NOT KARVO_TESTS OR KARVO_SANITIZE OR KARVO_FUZZ OR KARVO_WEB)
    return()
  endif()
  set(missing "")
  foreach(need IN LISTS ARGN)
    string(FIND "${need}" ":" colon)
    string(SUBSTRING "${need}" 0 ${colon} variable)
    math(EXPR after "${colon} + 1")
    string(SUBSTRING "${need}" ${after} -1 name)
    if(NOT ${variable} OR NOT EXISTS "${${variable}}")
      list(APPEND missing "${name}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    list(APPEND karvo_left_out "${what} (${missing})")
    set(karvo_left_out "${karvo_left_out}" PARENT_SCOPE)
  else()
    set(${flag} ON PARENT_SCOPE)
  endif()
endfunction()

find_program(KARVO_EMCMAKE emcmake)
find_program(KARVO_NODE node)
find_program(KARVO_NPM npm)
find_path(KARVO_NLOHMANN_INCLUDE nlohmann/json.hpp)
mark_as_advanced(KARVO_EMCMAKE KARVO_NODE KARVO_NPM KARVO_NLOHMANN_INCLUDE)

# The browser tests build the page with emscripten and drive Debian's
# chromium with the playwright-core of web/package.json, and check the page
# with its axe-core (npm ci in web/).
set(KARVO_BROWSER /usr/bin/chromium)
set(karvo_playwright ${CMAKE_SOURCE_DIR}/web/node_modules/playwright-core/package.json)
set(karvo_axe ${CMAKE_SOURCE_DIR}/web/node_modules/axe-core/axe.min.js)
karvo_test_needs(karvo_browser_tests "the browser tests" KARVO_EMCMAKE:emscripten KARVO_NODE:node
                 KARVO_NLOHMANN_INCLUDE:nlohmann-json "KARVO_BROWSER:${KARVO_BROWSER}" "karvo_playwright:playwright-core in web/node_modules"
                 "karvo_axe:axe-core in web/node_modules")

# The npm package's test builds karvo-case's package with emscripten, packs
# it, installs it into an empty folder and runs node's test runner there.
karvo_test_needs(karvo_npm_tests "the npm package's test" KARVO_EMCMAKE:emscripten KARVO_NODE:node
                 KARVO_NPM:npm KARVO_NLOHMANN_INCLUDE:nlohmann-json)

if(karvo_left_out)
  list(JOIN karvo_left_out ", " karvo_left_out)
  message(STATUS "Left out, their libraries not being found: ${karvo_left_out}. "
                 "The programs build without them; to add them run tools/install_dependencies.sh "
                 "(it installs what is missing, as root or with sudo) and configure again.")
endif()
