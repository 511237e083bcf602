# The installed library as other software uses it: the build installed into
# a scratch prefix, then a tiny consumer (tests/consumer) built against it
# once with find_package(karvo CONFIG) and once with pkg-config, and run.
#
#   -DBUILD=<build tree> -DSCRATCH=<scratch folder> -DCONSUMER=<tests/consumer>
#   -DCXX=<the build's C++ compiler> -DFLAGS=<the build's sanitizer flags, if any>

cmake_minimum_required(VERSION 3.20)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_consumer_output program)
  run(${program})
  file(READ ${CONSUMER}/expected.txt expected)
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "${program} wrote:\n${run_output}\nexpected:\n${expected}")
  endif()
endfunction()

set(prefix ${SCRATCH}/prefix)
file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# With CMake's package.
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${SCRATCH}/cmake-build -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build ${SCRATCH}/cmake-build)
expect_consumer_output(${SCRATCH}/cmake-build/consumer)

# With pkg-config, finding the file under the prefix.
find_program(PKG_CONFIG pkg-config)
if(NOT PKG_CONFIG)
  message(STATUS "pkg-config not found: the pkg-config build of the consumer is skipped")
  return()
endif()
file(GLOB_RECURSE pc_files ${prefix}/karvo.pc)
list(GET pc_files 0 pc_file)
get_filename_component(pc_folder ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_folder})
run(${PKG_CONFIG} --cflags --libs karvo)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${FLAGS} ${flags}")
run(${CXX} -std=c++20 ${CONSUMER}/consumer.cpp ${flags} -o ${SCRATCH}/consumer-pkg-config)
expect_consumer_output(${SCRATCH}/consumer-pkg-config)
