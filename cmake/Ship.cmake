# ship_executable(TARGET DESTINATION): after each link, writes TARGET to DESTINATION in the distribution
# folder without its symbols, which stay in the tree as symbols/<name>.debug for debugging; the shipped
# file names that file (its .gnu_debuglink section), so a debugger finds it. The program ends at once on
# an uncaught exception (framework/runtime/PlainTerminate.cpp), and the standard library's errors are the
# program's own exceptions (framework/runtime/LibraryErrors.cpp). The linker's map of the program, read
# by tools/size-map.sh, stays beside the symbols as symbols/<name>.map.
function(ship_executable target destination)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/framework/runtime/PlainTerminate.cpp
                                   ${CMAKE_SOURCE_DIR}/framework/runtime/LibraryErrors.cpp)
  get_filename_component(name ${destination} NAME)
  get_filename_component(folder ${destination} DIRECTORY)
  set(symbols_dir ${CMAKE_BINARY_DIR}/symbols)
  file(MAKE_DIRECTORY ${symbols_dir})
  target_link_options(${target} PRIVATE -Wl,-Map=${symbols_dir}/${name}.map)
  set(symbols ${symbols_dir}/${name}.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${symbols_dir} ${folder}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${symbols}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${destination} $<TARGET_FILE:${target}>
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${symbols} ${destination}
    VERBATIM)
endfunction()
