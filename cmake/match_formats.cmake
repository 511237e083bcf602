# The match formats, each described once: its name (as in file names and in
# a case's JSON), its overs per innings, its calibration file and the overs
# team-2 must have faced for a result under the standard playing conditions
# (the page notes a result declared on fewer; the programs' figures are the
# arithmetic's either way). Everything else follows from these lines: the C++ description of the formats
# (curves/match_formats.h, generated here from curves/match_formats.h.in),
# the programs, the shipped calibration files, the manual pages and the web
# page's formats. The texts each program shows live with the console, in
# driver/match_format.h.
#
#   karvo_match_formats          odi;t20
#   karvo_<format>_max_overs     50, 20
#   karvo_<format>_calibration   D502014, D202014
#   karvo_<format>_result_overs  20, 5 (team-2's overs for a result)
#   karvo_<format>_program       karvo50, karvo20 (the program of each format)
#   karvo_format_calibrations    the calibration files of every format
#   karvo_format_choices         "50 (ODI) or 20 (T20)", as refusals name them
#   karvo_format_overs_union     "50 | 20", the formats in the npm types
#   karvo_programs               the programs of every format
#   karvo_generated_root         the include root of the generated header
set(karvo_match_formats "")
macro(karvo_match_format name overs calibration result_overs)
  list(APPEND karvo_match_formats ${name})
  set(karvo_${name}_max_overs ${overs})
  set(karvo_${name}_calibration ${calibration})
  set(karvo_${name}_result_overs ${result_overs})
endmacro()

karvo_match_format(odi 50 D502014 20)
karvo_match_format(t20 20 D202014 5)

set(karvo_format_calibrations "")
set(karvo_programs "")
set(karvo_format_facts "")
set(karvo_format_fact_list "")
set(karvo_format_choice_list "")
set(karvo_format_overs_union "")
foreach(format IN LISTS karvo_match_formats)
  string(TOUPPER ${format} format_label)
  list(APPEND karvo_format_choice_list "${karvo_${format}_max_overs} (${format_label})")
  list(APPEND karvo_format_overs_union ${karvo_${format}_max_overs})
  list(APPEND karvo_format_calibrations ${karvo_${format}_calibration})
  # Each program is named after the overs of its format.
  set(karvo_${format}_program karvo${karvo_${format}_max_overs})
  list(APPEND karvo_programs ${karvo_${format}_program})
  string(APPEND karvo_format_facts
         "inline constexpr FormatFacts ${format}Facts{\n"
         "    .name = \"${format}\",\n"
         "    .maxOvers = ${karvo_${format}_max_overs},\n"
         "    .calibrationFileName = \"${karvo_${format}_calibration}\",\n"
         "    .targetWidths = sharedTargetFieldWidths,\n"
         "};\n")
  string(APPEND karvo_format_fact_list "&${format}Facts, ")
endforeach()
string(REGEX REPLACE ", $" "" karvo_format_fact_list "${karvo_format_fact_list}")
list(POP_BACK karvo_format_choice_list last_choice)
list(JOIN karvo_format_choice_list ", " karvo_format_choices)
if(karvo_format_choices)
  string(APPEND karvo_format_choices " or ")
endif()
string(APPEND karvo_format_choices "${last_choice}")
list(JOIN karvo_format_overs_union " | " karvo_format_overs_union)
# The calibration sets of each format (cmake/calibration_sets.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/calibration_sets.cmake)
set(karvo_generated_root ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../curves/match_formats.h.in ${karvo_generated_root}/curves/match_formats.h
               @ONLY)
