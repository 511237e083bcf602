# Read by cpack before it makes a package: the Debian package's dependencies
# are worked out by dpkg-shlibdeps (dpkg-dev), on the files `file` finds to
# be programs. Without either the package would come out with no Depends.
# A program counts only when it can be run.
cmake_policy(SET CMP0109 NEW)
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(karvo_package_tool_${tool} ${tool})
    if(NOT karvo_package_tool_${tool})
      message(FATAL_ERROR "${tool} is not installed, so the package's dependencies cannot be worked out. "
                          "Install dpkg-dev and file (tools/install_dependencies.sh --only dpkg-dev file) and run cpack again.")
    endif()
  endforeach()
endif()
