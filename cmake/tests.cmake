enable_testing()
include(GoogleTest)

# Fixtures named engine_* need only the engine, so that its tests build without the game.
glob_sources(support_sources tests/support)
set(engine_support_sources ${support_sources})
list(FILTER engine_support_sources INCLUDE REGEX "/engine_[^/]*$")
list(FILTER support_sources EXCLUDE REGEX "/engine_[^/]*$")

add_library(engine_test_support STATIC ${engine_support_sources})
target_include_directories(engine_test_support PUBLIC tests)
target_link_libraries(engine_test_support PUBLIC engine GTest::gmock GTest::gtest_main)
target_precompile_headers(engine_test_support PRIVATE ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

add_library(test_support STATIC ${support_sources} tests/support/engine_test.h)
set_target_properties(test_support PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(test_support PUBLIC engine_test_support playtest_library)
target_precompile_headers(test_support REUSE_FROM engine_test_support)

# Under an emulator the tests learn how much slower it is (and that a program cannot start itself again there),
# and the longest whole-game runs get the time that the emulator's pace needs on a busy machine.
set(test_timeout 900)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(test_environment ENVIRONMENT EMULATOR_SLOWDOWN=${EMULATOR_SLOWDOWN})
  set(test_timeout 2700)
endif()

# One program for each folder: tests/engine/physics gives test_engine_physics, tests/play gives test_play.
file(GLOB test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/* tests/engine/*)
list(REMOVE_ITEM test_folders engine support)
foreach(folder ${test_folders})
  glob_sources(sources tests/${folder})
  if(NOT sources)
    continue()
  endif()
  string(REPLACE "/" "_" name test_${folder})
  add_executable(${name} ${sources})
  if(folder MATCHES "^engine/")
    target_link_libraries(${name} PRIVATE engine_test_support)
  else()
    target_link_libraries(${name} PRIVATE test_support)
  endif()
  target_precompile_headers(${name} REUSE_FROM engine_test_support)
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${test_timeout} ${test_environment})
endforeach()

add_test(NAME ModelGenerator COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tests/model/generator_test.py)
add_test(NAME LayerCheck COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tests/layers/check_layers_test.py)
