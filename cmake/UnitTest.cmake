# The test programs, run by ctest natively or, in the Windows trees, under Wine through the
# cross-compiling emulator. Tests find the shared test corpora and the source tree through environment
# variables.
get_filename_component(TIMER_CORPORA_DIR "${CMAKE_SOURCE_DIR}/../shared/corpora" ABSOLUTE)
# The built-in skin's graphics store, generated into each tree (timer/assets).
set(TIMER_DEFAULT_STORE "${CMAKE_BINARY_DIR}/default-store.vsf")
# What a Windows test that is not a program of the tree (a script) is started through, so that it gets
# the Wine slot ctest gave it (tools/wine-slot.sh); the programs get it through the emulator.
if(WIN32)
  set(TIMER_TEST_LAUNCHER bash ${CMAKE_SOURCE_DIR}/tools/wine-slot.sh)
else()
  set(TIMER_TEST_LAUNCHER)
endif()

# timer_test_properties(TEST...): what every test of the tree is given. Labels say what kind a test is:
# unit (a test program), e2e (the shipped programs driven from outside), smoke (the short end-to-end
# test a tree runs when another tree runs every test), long (a long run, left to the tree that runs
# every test).
function(timer_test_properties)
  set_tests_properties(${ARGN} PROPERTIES
    ENVIRONMENT "TIMER_CORPORA_DIR=${TIMER_CORPORA_DIR};TIMER_SOURCE_DIR=${CMAKE_SOURCE_DIR};TIMER_BINARY_DIR=${CMAKE_BINARY_DIR};TIMER_DEFAULT_STORE=${TIMER_DEFAULT_STORE}"
    TIMEOUT 300)
  if(WIN32)
    # One Wine slot (a prefix, a display and a sound device of its own) for each test running; a long
    # run takes the slot at a lower priority instead (see timer/CMakeLists.txt).
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS "wine:1")
  endif()
endfunction()

# timer_precompiled_headers(TARGET [WINDOWS] [TESTS]): the heavy headers parsed once, not once per
# source file: most of a source's compile time is the standard library's headers, and in the Windows
# layers windows.h. Only a target whose sources use Windows gets windows.h (its macros would rename
# names in portable code), only a test program GoogleTest. The first target of each kind makes the
# precompiled header; the others of its kind, compiled with the same flags, use that one.
function(timer_precompiled_headers target)
  cmake_parse_arguments(H "WINDOWS;TESTS" "" "" ${ARGN})
  set(headers <algorithm> <cstdint> <functional> <memory> <string> <vector>)
  set(kind portable)
  if(H_WINDOWS AND WIN32)
    list(APPEND headers <windows.h>)
    set(kind windows)
  endif()
  if(H_TESTS)
    list(APPEND headers <gtest/gtest.h>)
    string(APPEND kind _tests)
  endif()
  get_property(maker GLOBAL PROPERTY timer_pch_${kind})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY timer_pch_${kind} ${target})
  endif()
endfunction()

# add_unit_test(NAME SOURCES ... LIBS ...): one GoogleTest program run as one test, for a test that
# needs a program of its own (different sources linked in).
function(add_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main test_support)
  add_test(NAME ${name} COMMAND ${name})
  timer_test_properties(${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# add_test_module(MODULE [WINDOWS] [OWN_FOLDER] TESTS file... [SOURCES file...] LIBS ...): the test
# files of one folder in one program, MODULE_tests, and one test per file, MODULE_<file name>, that runs
# the program on that file's suites only. Each file's tests still run in a process of their own, side by
# side with the others; the tree compiles and links one program instead of one per file. WINDOWS: the
# tests use Windows (see timer_precompiled_headers). OWN_FOLDER (Windows): each file's tests run from a
# program folder of their own (tools/own-folder.sh), for tests that change their program's folder.
function(add_test_module module)
  cmake_parse_arguments(T "WINDOWS;OWN_FOLDER" "" "TESTS;SOURCES;LIBS" ${ARGN})
  set(program ${module}_tests)
  add_executable(${program} ${T_TESTS} ${T_SOURCES})
  target_link_libraries(${program} PRIVATE ${T_LIBS} GTest::gtest_main test_support)
  if(T_WINDOWS)
    timer_precompiled_headers(${program} WINDOWS TESTS)
  else()
    timer_precompiled_headers(${program} TESTS)
  endif()
  foreach(source ${T_TESTS})
    get_filename_component(file_name ${source} NAME_WE)
    # A suite added to the file must reach its filter: the file is read again when it changes.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} other_kinds REGEX "^ *(TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    if(other_kinds)
      message(FATAL_ERROR "${source}: only TEST and TEST_F reach the file's filter; extend add_test_module")
    endif()
    file(STRINGS ${source} declarations REGEX "^ *(TEST|TEST_F)\\(")
    set(suites)
    foreach(declaration ${declarations})
      if(NOT declaration MATCHES "^ *TEST(_F)?\\( *([A-Za-z0-9_]+) *,")
        message(FATAL_ERROR "${source}: the suite of \"${declaration}\" is not on its first line")
      endif()
      list(APPEND suites ${CMAKE_MATCH_2}.*)
    endforeach()
    list(REMOVE_DUPLICATES suites)
    if(NOT suites)
      message(FATAL_ERROR "${source} declares no test with TEST or TEST_F at the start of a line")
    endif()
    list(JOIN suites ":" filter)
    set(test ${module}_${file_name})
    if(T_OWN_FOLDER)
      add_test(NAME ${test} COMMAND ${TIMER_TEST_LAUNCHER} bash ${CMAKE_SOURCE_DIR}/tools/own-folder.sh
                                    ${CMAKE_BINARY_DIR}/test-programs/${test} $<TARGET_FILE:${program}>
                                    --gtest_filter=${filter})
    else()
      add_test(NAME ${test} COMMAND ${program} --gtest_filter=${filter})
    endif()
    timer_test_properties(${test})
    set_tests_properties(${test} PROPERTIES LABELS unit)
  endforeach()
endfunction()

# add_e2e_test(NAME SCRIPT TIMEOUT [LABELS label...] ARGS argument...): a script of the current folder
# that drives the shipped programs from outside, under Wine in a slot of its own.
function(add_e2e_test name script timeout)
  cmake_parse_arguments(E "" "" "LABELS;ARGS" ${ARGN})
  add_test(NAME ${name} COMMAND ${TIMER_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${E_ARGS})
  timer_test_properties(${name})
  set(labels e2e ${E_LABELS})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}")
endfunction()
