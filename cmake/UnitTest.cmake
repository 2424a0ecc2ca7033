# add_unit_test(name SOURCES ... LIBS ...): one GoogleTest program, run by ctest natively
# or, in the Windows tree, under Wine through the cross-compiling emulator.
# Tests find the shared test corpora and the source tree through environment variables.
get_filename_component(TIMER_CORPORA_DIR "${CMAKE_SOURCE_DIR}/../shared/corpora" ABSOLUTE)
# The built-in skin's graphics store, generated into each tree (timer/assets).
set(TIMER_DEFAULT_STORE "${CMAKE_BINARY_DIR}/default-store.vsf")

function(add_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TIMER_CORPORA_DIR=${TIMER_CORPORA_DIR};TIMER_SOURCE_DIR=${CMAKE_SOURCE_DIR};TIMER_BINARY_DIR=${CMAKE_BINARY_DIR};TIMER_DEFAULT_STORE=${TIMER_DEFAULT_STORE}"
    TIMEOUT 300)
endfunction()
