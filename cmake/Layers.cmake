# One static library per top-level folder, from every .cpp below it. Folders are globbed so
# that adding a file needs no edit here.
function(client_layer name dir)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(pat IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${pat}")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Every library of the client, for executables and test binaries. Each layer links the layers
# below it, so the link line puts every library after the ones that call it; no layer calls a
# layer above it (GameLayersTest).
function(client_link_all target)
  target_link_libraries(${target} PRIVATE ${CLIENT_ALL_LIBS})
endfunction()
