file(CONFIGURE OUTPUT empty.cpp CONTENT "")

# A header set compiled once and shared by many targets.
function(add_precompiled name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE engine_interface)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers
  <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <vector> <boost/describe.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_precompiled(precompiled ${common_headers})
add_precompiled(precompiled_for_tests ${common_headers} <filesystem> <gmock/gmock.h>)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

function(add_folder target folder precompiled)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# add_layer(<name> <folder> <libraries>...)
function(add_layer name folder)
  add_library(${name} STATIC)
  add_folder(${name} ${folder} precompiled ${ARGN})
endfunction()

# add_program(<name> <folder> <libraries>...)
function(add_program name folder)
  add_executable(${name})
  add_folder(${name} ${folder} precompiled ${ARGN})
endfunction()

# The leak checker misreads the thread storage that the software renderer's libraries open at run
# time, and crashes at exit, so it is told to leave thread storage out of its roots.
set(test_environment "")
if(RILLWORKS_CHECKED)
  set(test_environment
    "LSAN_OPTIONS=use_tls=0:suppressions=${CMAKE_SOURCE_DIR}/tests/leak_suppressions.txt")
endif()

# add_tests(<folder under tests/> <libraries>...) makes the program <folder>_tests.
function(add_tests folder)
  add_executable(${folder}_tests)
  add_folder(${folder}_tests tests/${folder} precompiled_for_tests
    ${ARGN} test_support GTest::gmock_main)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${test_environment}")
endfunction()

# Programs look for their data beside the executable.
function(link_beside_programs folder name)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${name} SYMBOLIC)
endfunction()
