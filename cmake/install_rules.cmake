# What `cmake --install` puts in place: the two programs, their calibration
# files in <prefix>/share/karvo (where the programs look for them from their
# own folder), the README and the calibration report, a manual page for each
# program, and (from cmake/debian_package.cmake) the copyright file and the
# changelog. The calibration tool, the tests and the benchmarks are for
# development and are never installed.

# The programs, and karvo-case when nlohmann-json let it be built.
set(karvo_installed_programs ${karvo_programs})
if(TARGET karvo-case)
  list(APPEND karvo_installed_programs karvo-case)
endif()
install(TARGETS ${karvo_installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, and the package) also takes
# out the compiler's notes, the sections the distributions' own strip takes
# out (.comment and .note).
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program ${karvo_installed_programs})
        set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\${installed}\" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(FATAL_ERROR \"could not strip \${installed}\")
        endif()
      endforeach()
    endif()")
endif()
foreach(calibration IN LISTS karvo_shipped_calibrations)
  # The women's files keep their folder below the men's.
  file(RELATIVE_PATH shipped ${CMAKE_SOURCE_DIR}/data ${calibration})
  get_filename_component(folder ${shipped} DIRECTORY)
  install(FILES ${calibration} DESTINATION ${CMAKE_INSTALL_DATADIR}/karvo/${folder})
endforeach()
install(FILES README.md docs/calibration.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The report's figures, where its links expect them.
install(DIRECTORY docs/calibration DESTINATION ${CMAKE_INSTALL_DOCDIR})

# One page template for both programs. Pages are gzipped as Debian packages
# expect when gzip is at hand (man reads either form).
set(karvo_man_dir ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1)
find_program(KARVO_GZIP gzip)
mark_as_advanced(KARVO_GZIP)
set(karvo_man_pages "")
foreach(format IN LISTS karvo_match_formats)
  set(program ${karvo_${format}_program})
  set(MAN_OVERS ${karvo_${format}_max_overs})
  string(TOUPPER ${format} MAN_KIND)
  set(MAN_CALIBRATION ${karvo_${format}_calibration})
  # The page of each program points to the other format's program.
  set(other_formats ${karvo_match_formats})
  list(REMOVE_ITEM other_formats ${format})
  list(GET other_formats 0 other)
  set(MAN_OTHER ${karvo_${other}_program})
  set(MAN_OTHER_OVERS ${karvo_${other}_max_overs})
  set(MAN_PROGRAM ${program})
  string(TOUPPER ${program} MAN_TITLE)
  configure_file(docs/man/karvo.1.in ${karvo_man_dir}/${program}.1 @ONLY)
endforeach()
if(TARGET karvo-case)
  configure_file(docs/man/karvo-case.1.in ${karvo_man_dir}/karvo-case.1 @ONLY)
endif()
foreach(program ${karvo_installed_programs})
  if(KARVO_GZIP)
    # -n: no name or time stamp inside, so the same page gives the same bytes.
    add_custom_command(OUTPUT ${karvo_man_dir}/${program}.1.gz
                       COMMAND ${KARVO_GZIP} -9 -n -k -f ${program}.1
                       WORKING_DIRECTORY ${karvo_man_dir}
                       DEPENDS ${karvo_man_dir}/${program}.1
                       VERBATIM)
    list(APPEND karvo_man_pages ${karvo_man_dir}/${program}.1.gz)
  else()
    list(APPEND karvo_man_pages ${karvo_man_dir}/${program}.1)
  endif()
endforeach()
add_custom_target(karvo_man_pages ALL DEPENDS ${karvo_man_pages})
install(FILES ${karvo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
