# The library for other software (component dev, the -dev package): the
# headers karvo/case.h and karvo/case_value.h, which need nothing but the standard library, the
# static libraries of every floor, a CMake package (find_package(karvo
# CONFIG) gives karvo::karvo) and a pkg-config file. karvo-case goes with
# the programs (cmake/install_rules.cmake).
include(CMakePackageConfigHelpers)

# The libraries, the CMake package and the pkg-config file go to the
# compiler's multiarch folder where it has one (lib/x86_64-linux-gnu on
# Debian), as a -dev package must for cross-compiling; find_package and
# pkg-config look there. GNUInstallDirs already names it for a /usr prefix.
set(karvo_library_dir ${CMAKE_INSTALL_LIBDIR})
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT karvo_library_dir MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  string(APPEND karvo_library_dir /${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(karvo_installed_libraries karvo karvo_case_core karvo_arithmetic karvo_ground)

target_include_directories(karvo PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(karvo PROPERTIES EXPORT_NAME karvo)
foreach(floor karvo_ground karvo_arithmetic karvo_case_core)
  set_target_properties(${floor} PROPERTIES EXPORT_NAME ${floor})
endforeach()

install(TARGETS ${karvo_installed_libraries}
        EXPORT karvoTargets
        ARCHIVE DESTINATION ${karvo_library_dir} COMPONENT dev)
# A stripped install (the package) takes out what the distributions' own
# strip takes out of a static library: debugging sections, the compiler's
# notes, and the archive's dates and owners.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(library ${karvo_installed_libraries})
        set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${karvo_library_dir}/lib\${library}.a\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
                                --enable-deterministic-archives \"\${installed}\" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(FATAL_ERROR \"could not strip \${installed}\")
        endif()
      endforeach()
    endif()" COMPONENT dev)
endif()
install(FILES karvo/case.h karvo/case_value.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/karvo COMPONENT dev)

set(karvo_cmake_dir ${karvo_library_dir}/cmake/karvo)
install(EXPORT karvoTargets NAMESPACE karvo:: DESTINATION ${karvo_cmake_dir} COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/package/karvoConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/karvoConfig.cmake
                              INSTALL_DESTINATION ${karvo_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/karvoConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/karvoConfig.cmake ${CMAKE_BINARY_DIR}/package/karvoConfigVersion.cmake
        DESTINATION ${karvo_cmake_dir} COMPONENT dev)

# The prefix is found from where the file lies, so that a tree installed
# anywhere (or moved) is found alike.
file(RELATIVE_PATH karvo_pc_to_prefix ${CMAKE_INSTALL_PREFIX}/${karvo_library_dir}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" karvo_pc_to_prefix "${karvo_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/karvo.pc.in ${CMAKE_BINARY_DIR}/package/karvo.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/karvo.pc DESTINATION ${karvo_library_dir}/pkgconfig COMPONENT dev)
# The -dev package's documentation lives in its own folder, as Debian wants.
set(karvo_dev_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/libkarvo-dev)
install(FILES docs/case-format.md docs/case.schema.json DESTINATION ${karvo_dev_doc_dir} COMPONENT dev)
