# A module layer is a static library of every source file in its folder tree.
# Globbing keeps parallel work from colliding on one list of files.
function(pcp_add_layer target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  if(Qt6::Widgets IN_LIST ARG_LINKS)
    pcp_target_defaults(${target} WIDGETS)
  else()
    pcp_target_defaults(${target})
  endif()
  pcp_unity(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# A layer's tests: one executable of every .cpp in the folder tree.
function(pcp_add_layer_tests target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  pcp_add_test_executable(${target} ${sources})
endfunction()
