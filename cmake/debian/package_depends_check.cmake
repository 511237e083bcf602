# Run by cpack after it has made the packages: a Debian package whose Depends
# came out empty (the programs' runtimes not found) is an error, not a package.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  # The -dev package holds static libraries, which need nothing at run time.
  if(package MATCHES "\\.deb$" AND NOT package MATCHES "-dev_")
    execute_process(COMMAND dpkg-deb --field "${package}" Depends OUTPUT_VARIABLE depends
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR depends STREQUAL "")
      file(REMOVE "${package}")
      message(FATAL_ERROR "${package} came out without dependencies (dpkg-shlibdeps found none): removed")
    endif()
  endif()
endforeach()
