# The product's one version number is the project's VERSION (CMakeLists.txt). Code reads it from the
# generated header "product/Product.h"; each program's version resource is made from the same number
# by product_version_resource.
set(PRODUCT_NAME "Timer Lumeva")
set(PRODUCT_PUBLISHER "Lumeva")
configure_file(${CMAKE_CURRENT_LIST_DIR}/Product.h.in ${CMAKE_BINARY_DIR}/generated/product/Product.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

# product_version_resource(VARIABLE FILE_NAME DESCRIPTION): writes the version resource script of the
# program FILE_NAME and sets VARIABLE to its path, for the program's own resource script to include.
function(product_version_resource variable file_name description)
  set(VERSION_FILE_NAME ${file_name})
  set(VERSION_FILE_DESCRIPTION ${description})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/VersionInfo.rc.in ${script} @ONLY)
  set(${variable} ${script} PARENT_SCOPE)
endfunction()
