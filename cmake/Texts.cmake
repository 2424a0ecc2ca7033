# add_texts_library(NAME TABLES_DIR [ARCHIVE OUT.zip]): a program's texts. TABLES_DIR holds one UTF-8
# table per language (ru.txt, the program's own words, en.txt, ...), as translators edit them. The
# library NAME is the lookup (framework/texts) with the Russian table built in; ARCHIVE, where given,
# is every other table, checked against the Russian one and deflated, for the program's resources.
# The tables' check is also the test texts_<NAME>.
function(add_texts_library NAME TABLES_DIR)
  cmake_parse_arguments(ARG "" "ARCHIVE" "" ${ARGN})
  set(TEXTS_TABLE ${TABLES_DIR}/ru.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TEXTS_TABLE})
  file(READ ${TEXTS_TABLE} TEXTS_RUSSIAN)
  configure_file(${CMAKE_SOURCE_DIR}/framework/texts/BuiltInTexts.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_BuiltIn.cpp @ONLY)
  add_library(${NAME} STATIC ${CMAKE_SOURCE_DIR}/framework/texts/Texts.cpp
                             ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_BuiltIn.cpp)
  target_link_libraries(${NAME} PUBLIC timer_base)
  set(script ${CMAKE_SOURCE_DIR}/framework/texts/texts.py)
  file(GLOB tables CONFIGURE_DEPENDS ${TABLES_DIR}/*.txt)
  if(ARG_ARCHIVE)
    add_custom_command(OUTPUT ${ARG_ARCHIVE}
      COMMAND ${PYTHON3} ${script} pack ${TABLES_DIR} ${ARG_ARCHIVE}
      DEPENDS ${script} ${tables}
      COMMENT "Checking and packing the texts of ${TABLES_DIR}")
    add_custom_target(${NAME}_archive DEPENDS ${ARG_ARCHIVE})
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME texts_${NAME} COMMAND ${PYTHON3} ${script} check ${TABLES_DIR})
    set_tests_properties(texts_${NAME} PROPERTIES LABELS unit)
  endif()
endfunction()
