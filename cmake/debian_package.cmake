# The Debian package, made by `cpack -G DEB` (or `cpack`) in the build folder
# from what the install rules put in place, under /usr. Its dependencies are
# those dpkg-shlibdeps finds in the programs (the C and C++ runtimes). The
# package is best built from a build of the programs alone:
#
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=OFF \
#         -DKARVO_BENCH=OFF -DKARVO_CALIBRATION_TOOL=OFF
#   cmake --build build-deb -j2 && (cd build-deb && cpack -G DEB)

set(KARVO_PACKAGE_MAINTAINER "karvo maintainers <karvo@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvo)
set(CPACK_PACKAGE_VENDOR karvo)
set(CPACK_PACKAGE_CONTACT "${KARVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "revised targets and par scores for rain-interrupted cricket matches")
# Lines of the long description as Debian wants them, under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two console programs for match officials and scorers: karvo50 for 50-over"
  "(ODI) and karvo20 for 20-over (T20) matches. When rain cuts a match short"
  "they ask, in a fixed dialogue, about the interruptions of either innings,"
  "show team-2's revised target, write tables of par scores by ball and by"
  "over for 0 to 9 wickets lost, and declare the result when no further play"
  "is possible. The scoring curves they rest on are installed with them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
