# Checks that the floors only look down: no file of the ground floor or of
# the arithmetic includes a header of the dialogue or of the driver. One
# include root serves every library, so the link lines alone would let an
# arithmetic file include a header-only dialogue header and still build.
#
#   -DROOT=<source tree> -DLOWER=<sources of the ground and arithmetic
#   libraries> -DUPPER=<sources of the dialogue and driver libraries>, each
#   list joined with "|"
#
# A floor's files are its libraries' sources and the headers beside them;
# the ground and curves folders hold lower headers only, driver/ upper ones.

cmake_minimum_required(VERSION 3.20)

string(REPLACE "|" ";" lower_sources "${LOWER}")
string(REPLACE "|" ";" upper_sources "${UPPER}")

function(karvo_relative out path)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${ROOT}/${path}")
  endif()
  file(RELATIVE_PATH relative "${ROOT}" "${path}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# The files of a floor: each source and the header beside it.
function(karvo_floor_files out)
  set(files "")
  foreach(source IN LISTS ARGN)
    karvo_relative(relative "${source}")
    list(APPEND files "${relative}")
    string(REGEX REPLACE "\\.cpp$" ".h" header "${relative}")
    if(EXISTS "${ROOT}/${header}")
      list(APPEND files "${header}")
    endif()
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

karvo_floor_files(lower_files ${lower_sources})
file(GLOB lower_headers RELATIVE "${ROOT}" "${ROOT}/ground/*.h" "${ROOT}/curves/*.h")
list(APPEND lower_files ${lower_headers})
list(REMOVE_DUPLICATES lower_files)

karvo_floor_files(upper_files ${upper_sources})
file(GLOB upper_headers RELATIVE "${ROOT}" "${ROOT}/driver/*.h")
list(APPEND upper_files ${upper_headers})
list(FILTER upper_files INCLUDE REGEX "\\.h$")
list(REMOVE_DUPLICATES upper_files)

if(NOT lower_files OR NOT upper_files)
  message(FATAL_ERROR "No files to check: the lists of sources did not arrive")
endif()

set(faults "")
foreach(file IN LISTS lower_files)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    if(included IN_LIST upper_files)
      list(APPEND faults "${file} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "A lower floor reaches up into the dialogue or the driver:\n  ${faults}")
endif()
list(LENGTH lower_files checked)
message(STATUS "${checked} files of the ground and the arithmetic include nothing above them")
