# Checks that the folders are floors: each file includes headers of its own
# folder or of a folder on a floor below, never of one above, nor of one
# standing beside it on the same floor, so no two folders can form a cycle.
# Every source and header below each folder is read, whatever library it is
# built into.
#
#   -DROOT=<source tree>
#
# The floors, from the ground up:
#   1. ground/: the stop, the free-form reader, number entry;
#   2. curves/: the calibration file, the curves and the par score grid;
#   3. first_innings/, second_innings/: each innings' arithmetic and its step
#      of the walk; karvo/: the case's value types (the public header);
#   4. case_core/: the case entered step by step or whole, and the one walk;
#   5. driver/: the console and the programs' flow; library/: the case as a
#      value for other software;
#   6. programs/, web/src/: the entry points and the page's engine; the
#      calibration tool (tools/calibration/src/).

cmake_minimum_required(VERSION 3.20)

# Folders on one floor are joined with "|".
set(floors "ground" "curves" "first_innings|second_innings|karvo" "case_core" "driver|library" "programs|web|tools")

set(folders "")
set(floor_number 0)
foreach(floor IN LISTS floors)
  math(EXPR floor_number "${floor_number} + 1")
  string(REPLACE "|" ";" floor_folders "${floor}")
  foreach(folder IN LISTS floor_folders)
    if(NOT IS_DIRECTORY "${ROOT}/${folder}")
      message(FATAL_ERROR "No folder ${folder}/ in ${ROOT}: the floors here need updating")
    endif()
    list(APPEND folders ${folder})
    set(floor_of_${folder} ${floor_number})
  endforeach()
endforeach()

set(faults "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.in")
  # The page's scripts and the tool's tests are not built into the floors.
  list(FILTER files EXCLUDE REGEX "/(node_modules|tests)/")
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" included_folder "${included}")
      if(NOT included_folder IN_LIST folders OR included_folder STREQUAL folder)
        continue()
      endif()
      if(NOT floor_of_${included_folder} LESS floor_of_${folder})
        set(fault "${file} (floor ${floor_of_${folder}}) includes ${included}")
        list(APPEND faults "${fault} (floor ${floor_of_${included_folder}})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "A folder reaches up or across:\n  ${faults}")
endif()
message(STATUS "${checked} files in ${floor_number} floors of folders include nothing above or beside them")
