# Checks that the floors only look down. The ground and the arithmetic include
# nothing of the floors above them; the case core (the case as a value, no
# console) includes neither the dialogue and driver nor the library built on
# it; the library and the dialogue stand side by side on the core and
# neither includes the other. One include root serves every library, so the
# link lines alone would let a lower file include a header-only upper header
# and still build.
#
#   -DROOT=<source tree>, and each floor's library sources joined with "|":
#   -DLOWER=<ground and arithmetic> -DCORE=<case core> -DLIBRARY=<the library>
#   -DUPPER=<dialogue and driver>
#
# A floor's files are its libraries' sources and the headers beside them;
# ground/ and curves/ hold lower headers only, case_core/ core ones (with the
# public header karvo/case_value.h, the case's value types, which the core fills),
# library/ the library's and driver/ upper ones. floor_folders.cmake checks
# the same of the folders.

cmake_minimum_required(VERSION 3.20)

function(karvo_relative out path)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${ROOT}/${path}")
  endif()
  file(RELATIVE_PATH relative "${ROOT}" "${path}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# The files of a floor: each source and the header beside it, and the
# headers of the folders given.
function(karvo_floor_files out sources)
  string(REPLACE "|" ";" sources "${sources}")
  set(files "")
  foreach(source IN LISTS sources)
    karvo_relative(relative "${source}")
    list(APPEND files "${relative}")
    string(REGEX REPLACE "\\.cpp$" ".h" header "${relative}")
    if(EXISTS "${ROOT}/${header}")
      list(APPEND files "${header}")
    endif()
  endforeach()
  foreach(pattern IN LISTS ARGN)
    file(GLOB headers RELATIVE "${ROOT}" "${ROOT}/${pattern}")
    list(APPEND files ${headers})
  endforeach()
  list(REMOVE_DUPLICATES files)
  if(NOT files)
    message(FATAL_ERROR "No files to check: the lists of sources did not arrive")
  endif()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

karvo_floor_files(lower "${LOWER}" "ground/*.h" "curves/*.h")
karvo_floor_files(core "${CORE}" "case_core/*.h")
list(APPEND core karvo/case_value.h)
karvo_floor_files(library "${LIBRARY}" "library/*.h")
list(APPEND library karvo/case.h)
karvo_floor_files(upper "${UPPER}" "driver/*.h")
# Only headers can be included.
foreach(floor core library upper)
  set(${floor}_headers ${${floor}})
  list(FILTER ${floor}_headers INCLUDE REGEX "\\.h$")
endforeach()

set(faults "")
set(checked 0)
# The files of `floor` include none of the headers of the floors named after it.
function(karvo_check floor)
  foreach(file IN LISTS ${floor})
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      foreach(above IN LISTS ARGN)
        if(included IN_LIST ${above}_headers)
          list(APPEND faults "${file} (${floor}) includes ${included} (${above})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(LENGTH ${floor} count)
  math(EXPR total "${checked} + ${count}")
  set(checked ${total} PARENT_SCOPE)
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

karvo_check(lower core library upper)
karvo_check(core library upper)
karvo_check(library upper)
karvo_check(upper library)

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "A floor reaches up or across:\n  ${faults}")
endif()
message(STATUS "${checked} files of the ground, the arithmetic, the case core, the library and the dialogue include "
               "nothing above or beside them")
