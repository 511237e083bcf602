# The case as a value (karvo/case.h): the library other software builds on.
# It sits on the case core, beside the dialogue and not above it, with the
# shipped calibration files built in so that a case needs no file.

function(karvo_bytes_of file out)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()
set(karvo_shipped_arrays "")
set(karvo_shipped_lookups "")
foreach(calibration IN LISTS karvo_shipped_calibration_files)
  karvo_bytes_of(${CMAKE_SOURCE_DIR}/data/${calibration} bytes)
  string(MAKE_C_IDENTIFIER "${calibration}" array)
  string(APPEND karvo_shipped_arrays "constexpr unsigned char bytes_${array}[] = {${bytes}};\n")
  string(APPEND karvo_shipped_lookups "    if (fileName == \"${calibration}\") return bytesOf(bytes_${array});\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${calibration})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/library/shipped_calibrations.cpp.in
               ${CMAKE_BINARY_DIR}/generated/library/shipped_calibrations.cpp @ONLY)

add_library(karvo STATIC
  library/case.cpp
  ${CMAKE_BINARY_DIR}/generated/library/shipped_calibrations.cpp
)
target_link_libraries(karvo PUBLIC karvo_case_core)
add_library(karvo::karvo ALIAS karvo)
