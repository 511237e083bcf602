# The Debian package, made by `cpack -G DEB` (or `cpack`) in the build folder
# from what the install rules put in place, under /usr. Its dependencies are
# those dpkg-shlibdeps finds in the programs (the C and C++ runtimes); making
# it needs dpkg-dev and file, and stops with an error without them. The
# package is best built from a release build of the programs alone:
#
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=OFF \
#         -DKARVO_BENCH=OFF -DKARVO_CALIBRATION_TOOL=OFF
#   cmake --build build-release -j2 && (cd build-release && cpack -G DEB)

# The one place the maintainer is named: the package's control file, its
# copyright file and its changelog all take it from here.
set(KARVO_PACKAGE_MAINTAINER "The karvo developers <developers@karvo-cricket.org>" CACHE STRING
    "Maintainer named in the Debian package (Name <address>)")

# The copyright file in Debian's machine-readable form: the code under the
# MIT licence (its text taken from LICENSE), the calibration files and the
# calibration report under ODC-By with the attribution to Cricsheet.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE karvo_license_lines)
set(karvo_license_text "")
foreach(line IN LISTS karvo_license_lines)
  if(line STREQUAL "")
    string(APPEND karvo_license_text " .\n")
  else()
    string(APPEND karvo_license_text " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" karvo_license_text "${karvo_license_text}")
set(karvo_package_doc_dir ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${karvo_package_doc_dir}/copyright @ONLY)

# The changelog, gzipped as Debian wants it (-9, and -n: no name or time
# stamp inside, so the same changelog gives the same bytes). Its latest entry
# must be this version's.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog karvo_changelog_top LIMIT_COUNT 1)
if(NOT karvo_changelog_top MATCHES "^karvo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog does not begin with an entry for version ${PROJECT_VERSION}: "
                      "add one for it")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${karvo_package_doc_dir}/changelog @ONLY)
if(KARVO_GZIP)
  add_custom_command(OUTPUT ${karvo_package_doc_dir}/changelog.gz
                     COMMAND ${KARVO_GZIP} -9 -n -k -f changelog
                     WORKING_DIRECTORY ${karvo_package_doc_dir}
                     DEPENDS ${karvo_package_doc_dir}/changelog
                     VERBATIM)
  add_custom_target(karvo_changelog ALL DEPENDS ${karvo_package_doc_dir}/changelog.gz)
  install(FILES ${karvo_package_doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${karvo_package_doc_dir}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${karvo_package_doc_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The -dev package carries its own copy of both (cmake/library_install.cmake).
install(FILES ${karvo_package_doc_dir}/copyright DESTINATION ${karvo_dev_doc_dir} COMPONENT dev)
if(KARVO_GZIP)
  install(FILES ${karvo_package_doc_dir}/changelog.gz DESTINATION ${karvo_dev_doc_dir} COMPONENT dev)
else()
  install(FILES ${karvo_package_doc_dir}/changelog DESTINATION ${karvo_dev_doc_dir} COMPONENT dev)
endif()
# What lintian reports of the package that is not so (the file says why); it
# is read only by lintian and is harmless in any other installed tree.
file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides karvo_lintian_overrides)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/lintian-overrides CONTENT "${karvo_lintian_overrides}" @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME karvo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvo)
set(CPACK_PACKAGE_VENDOR "The karvo developers")
set(CPACK_PACKAGE_CONTACT "${KARVO_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# Each package's description starts with a summary line of its own, so no
# summary common to both is set (CPack would put it before each). Lines of
# the long description as Debian wants them, under 80 characters; karvo-case
# is offered only when it is built.
if(TARGET karvo-case)
  set(karvo_case_lines "is possible. karvo-case takes the same case as JSON, one case or a batch,"
                       "and writes the same figures as JSON. The scoring curves they rest on are"
                       "installed with them.")
else()
  set(karvo_case_lines "is possible. The scoring curves they rest on are installed with them.")
endif()
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "revised targets and par scores for rain-interrupted cricket matches"
  "Console programs for match officials and scorers: karvo50 for 50-over"
  "(ODI) and karvo20 for 20-over (T20) matches. When rain cuts a match short"
  "they ask, in a fixed dialogue, about the interruptions of either innings,"
  "show team-2's revised target, write tables of par scores by ball and by"
  "over for 0 to 9 wickets lost, and declare the result when no further play"
  ${karvo_case_lines}
  "The programs are under the MIT licence; the curves are fitted to"
  "ball-by-ball data from Cricsheet (cricsheet.org), ODC-By 1.0.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Strips the programs; the install rules then take out the sections a
# distribution strips too (cmake/install_rules.cmake).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Two packages, as a packager splits a program with a library: karvo, the
# programs (karvo50, karvo20, karvo-case) and their calibration files; and
# libkarvo-dev, the header, the static libraries and the CMake and pkg-config
# files for building other software on the case as a value.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified dev)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME karvo)
# A component's package takes no long description of its own accord (CPack
# puts the summary line before it).
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libkarvo-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# Static libraries: nothing is needed at run time, and the C++ compiler that
# builds on them brings its own library.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
string(JOIN "\n" CPACK_DEBIAN_DEV_DESCRIPTION
  "C++ library computing revised targets and par scores, as karvo does"
  "The case as a value: a C++ library (karvo/case.h, static libraries, a"
  "CMake package and a pkg-config file) that computes an interrupted"
  "match's revised targets, result and par tables exactly as the karvo"
  "programs do.")

# CPack leaves Depends out, and says so only in passing, when dpkg-shlibdeps
# is missing: a package that installs but cannot run. Check for the tools when
# the package is made, and check the made package has its Depends.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/package_tools_check.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/package_depends_check.cmake)

include(CPack)
