# The two match formats as driver/match_format.h describes them, read from
# that file so that the build never holds a second copy:
#   karvo_match_formats          odi;t20
#   karvo_<format>_max_overs     50, 20
#   karvo_<format>_calibration   D502014, D202014
#   karvo_<format>_program       karvo50, karvo20 (the program of each format)
#   karvo_format_calibrations    the calibration files of both formats
#   karvo_programs               the programs of both formats
# A change to the header configures the build again.
set(karvo_match_format_header ${CMAKE_CURRENT_LIST_DIR}/../driver/match_format.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${karvo_match_format_header})
file(READ ${karvo_match_format_header} karvo_match_format_text)

set(karvo_match_formats odi t20)
set(karvo_format_calibrations "")
set(karvo_programs "")
foreach(format IN LISTS karvo_match_formats)
  # The format's initialiser, up to its closing brace.
  string(REGEX MATCH "inline constexpr MatchFormat ${format}Format{[^}]*" block "${karvo_match_format_text}")
  string(REGEX MATCH "\\.maxOvers = ([0-9]+)," found "${block}")
  set(karvo_${format}_max_overs ${CMAKE_MATCH_1})
  string(REGEX MATCH "\\.calibrationFileName = \"([^\"]+)\"," found "${block}")
  set(karvo_${format}_calibration ${CMAKE_MATCH_1})
  if(NOT karvo_${format}_max_overs OR NOT karvo_${format}_calibration)
    message(FATAL_ERROR "driver/match_format.h: no maxOvers or calibrationFileName found for ${format}Format")
  endif()
  list(APPEND karvo_format_calibrations ${karvo_${format}_calibration})
  # Each program is named after the overs of its format.
  set(karvo_${format}_program karvo${karvo_${format}_max_overs})
  list(APPEND karvo_programs ${karvo_${format}_program})
endforeach()
