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

# Each layer's folder is read once, as the table names it; the builds ask
# for its files by name.
function(quorvsum_layer_sources layer out)
  if(NOT layer IN_LIST QUORVSUM_LAYERS)
    message(FATAL_ERROR "'${layer}' is no layer of src/functions.txt")
  endif()
  string(MAKE_C_IDENTIFIER "${layer}" id)
  set(${out} ${QUORVSUM_LAYER_${id}_SOURCES} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)
quorvsum_read_table(${QUORVSUM_FUNCTION_TABLE} QUORVSUM_FUNCTION entry output category layers)
set(QUORVSUM_FUNCTIONS ${QUORVSUM_FUNCTION_NAMES})
set(QUORVSUM_LAYERS "")
foreach(fn IN LISTS QUORVSUM_FUNCTIONS)
  if(NOT fn MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "src/functions.txt: '${fn}' is no function name")
  endif()
  separate_arguments(QUORVSUM_FUNCTION_${fn}_layers UNIX_COMMAND "${QUORVSUM_FUNCTION_${fn}_layers}")
  set(QUORVSUM_${fn}_SOURCES "")
  foreach(layer IN LISTS QUORVSUM_FUNCTION_${fn}_layers)
    string(MAKE_C_IDENTIFIER "${layer}" id)
    if(NOT layer IN_LIST QUORVSUM_LAYERS)
      if(NOT IS_DIRECTORY ${QUORVSUM_SRC_DIR}/${layer})
        message(FATAL_ERROR "src/functions.txt: no folder src/${layer}")
      endif()
      file(GLOB QUORVSUM_LAYER_${id}_SOURCES CONFIGURE_DEPENDS ${QUORVSUM_SRC_DIR}/${layer}/*.cpp)
      if(NOT QUORVSUM_LAYER_${id}_SOURCES)
        message(FATAL_ERROR "src/functions.txt: src/${layer} holds no .cpp file")
      endif()
      list(APPEND QUORVSUM_LAYERS ${layer})
    endif()
    list(APPEND QUORVSUM_${fn}_SOURCES ${QUORVSUM_LAYER_${id}_SOURCES})
  endforeach()
endforeach()
set(QUORVSUM_PLUGIN_SOURCES ${QUORVSUM_quorvsum_SOURCES})

function(quorvsum_function fn field out)
  quorvsum_table_cell(QUORVSUM_FUNCTION function ${fn} ${field} cell)
  set(${out} "${cell}" PARENT_SCOPE)
endfunction()
