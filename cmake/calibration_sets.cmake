# The calibration sets the programs ship, read from their one list, the rows
# of curves/calibration_files.h (one a line): each set's name, its folder
# below data/ and the formats it has a file for. Included after the formats.
#
#   karvo_calibration_sets           men;women (the first is the default)
#   karvo_<set>_folder               "", women
#   karvo_<set>_formats              odi;t20
#   karvo_shipped_calibration_files  every set's file of every format, paths
#                                    below data/ (D502014, women/D502014, ...)
#   karvo_calibration_set_union      "men" | "women", for the npm types
#   karvo_womens_calibration_folder  the women's folder, for the web page
set(karvo_calibration_sets_header ${CMAKE_CURRENT_LIST_DIR}/../curves/calibration_files.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${karvo_calibration_sets_header})
set(karvo_calibration_set_row "^ *{\"([a-z0-9_]+)\", \"([^\"]*)\", \"[^\"]*\", \"[^\"]*\", \"([^\"]*)\"},")
file(STRINGS ${karvo_calibration_sets_header} karvo_calibration_set_rows REGEX "${karvo_calibration_set_row}")
set(karvo_calibration_sets "")
set(karvo_calibration_set_union "")
foreach(row IN LISTS karvo_calibration_set_rows)
  string(REGEX MATCH "${karvo_calibration_set_row}" matched "${row}")
  list(APPEND karvo_calibration_sets ${CMAKE_MATCH_1})
  set(karvo_${CMAKE_MATCH_1}_folder "${CMAKE_MATCH_2}")
  string(REPLACE " " ";" karvo_${CMAKE_MATCH_1}_formats "${CMAKE_MATCH_3}")
  if(karvo_calibration_set_union)
    string(APPEND karvo_calibration_set_union " | ")
  endif()
  string(APPEND karvo_calibration_set_union "\"${CMAKE_MATCH_1}\"")
endforeach()
if(NOT karvo_calibration_sets)
  message(FATAL_ERROR "no calibration set read from ${karvo_calibration_sets_header}")
endif()

# Format by format, each set's file in the order of the list.
set(karvo_shipped_calibration_files "")
foreach(format IN LISTS karvo_match_formats)
  foreach(set IN LISTS karvo_calibration_sets)
    if(format IN_LIST karvo_${set}_formats)
      if(karvo_${set}_folder STREQUAL "")
        list(APPEND karvo_shipped_calibration_files ${karvo_${format}_calibration})
      else()
        list(APPEND karvo_shipped_calibration_files ${karvo_${set}_folder}/${karvo_${format}_calibration})
      endif()
    endif()
  endforeach()
endforeach()
set(karvo_womens_calibration_folder ${karvo_women_folder})
