# The function table, src/functions.txt, for the CMake builds (this tree,
# the Windows cross builds and the fuzz harnesses):
#
#   QUORVSUM_FUNCTIONS           the functions, in the table's order
#   QUORVSUM_LAYERS              every layer (a folder of src/), in the order
#                                of its first use
#   QUORVSUM_<fn>_SOURCES        the .cpp files of fn's layers, full paths,
#                                the entry aside
#   QUORVSUM_PLUGIN_SOURCES      quorvsum's
#   QUORVSUM_ENTRY_SOURCE        src/entry.cpp, every plug-in's mexFunction
#   quorvsum_function(FN FIELD OUT)   one field of a row: entry, output,
#                                     category or layers
#   quorvsum_layer_sources(LAYER OUT) the .cpp files of one layer
set(QUORVSUM_SRC_DIR ${CMAKE_CURRENT_LIST_DIR}/../../src)
get_filename_component(QUORVSUM_SRC_DIR ${QUORVSUM_SRC_DIR} ABSOLUTE)
set(QUORVSUM_FUNCTION_TABLE ${QUORVSUM_SRC_DIR}/functions.txt)
set(QUORVSUM_ENTRY_SOURCE ${QUORVSUM_SRC_DIR}/entry.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVSUM_FUNCTION_TABLE})

function(quorvsum_layer_sources layer out)
  if(NOT IS_DIRECTORY ${QUORVSUM_SRC_DIR}/${layer})
    message(FATAL_ERROR "src/functions.txt: no folder src/${layer}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${QUORVSUM_SRC_DIR}/${layer}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "src/functions.txt: src/${layer} holds no .cpp file")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(QUORVSUM_FUNCTIONS "")
set(QUORVSUM_LAYERS "")
file(STRINGS ${QUORVSUM_FUNCTION_TABLE} quorvsum_function_rows REGEX "^[a-z]")
foreach(row IN LISTS quorvsum_function_rows)
  string(REPLACE "|" ";" cells "${row}")
  list(LENGTH cells count)
  if(NOT count EQUAL 5)
    message(FATAL_ERROR "src/functions.txt: '${row}' is not 5 cells")
  endif()
  list(TRANSFORM cells STRIP)
  list(GET cells 0 fn)
  if(NOT fn MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "src/functions.txt: '${fn}' is no function name")
  endif()
  list(GET cells 1 QUORVSUM_FUNCTION_${fn}_entry)
  list(GET cells 2 QUORVSUM_FUNCTION_${fn}_output)
  list(GET cells 3 QUORVSUM_FUNCTION_${fn}_category)
  list(GET cells 4 layers)
  separate_arguments(layers UNIX_COMMAND "${layers}")
  set(QUORVSUM_FUNCTION_${fn}_layers ${layers})
  set(QUORVSUM_${fn}_SOURCES "")
  foreach(layer IN LISTS layers)
    if(NOT layer IN_LIST QUORVSUM_LAYERS)
      list(APPEND QUORVSUM_LAYERS ${layer})
    endif()
    quorvsum_layer_sources(${layer} sources)
    list(APPEND QUORVSUM_${fn}_SOURCES ${sources})
  endforeach()
  list(APPEND QUORVSUM_FUNCTIONS ${fn})
endforeach()
set(QUORVSUM_PLUGIN_SOURCES ${QUORVSUM_quorvsum_SOURCES})

function(quorvsum_function fn field out)
  if(NOT fn IN_LIST QUORVSUM_FUNCTIONS)
    message(FATAL_ERROR "unknown quorvsum function '${fn}'")
  endif()
  set(${out} "${QUORVSUM_FUNCTION_${fn}_${field}}" PARENT_SCOPE)
endfunction()
