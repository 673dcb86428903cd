# The variants of build/variants.txt, for the CMake builds: every source
# file reads the switches set here and nothing else to tell the builds
# apart.
#
#   QUORVSUM_VARIANTS       the plug-in variants (host plugin), built by CMake
#   QUORVSUM_TREE_VARIANTS  those of this tree's word size: on Linux the
#                           32-bit ones are built as i386 code in a tree of
#                           their own (build/cmake/toolchain-i386.cmake,
#                           build/cmake/i386.cmake), as they ship
#   quorvsum_variant(NAME FIELD OUT)  one field of a row
include(${CMAKE_CURRENT_LIST_DIR}/cmake/table.cmake)
set(QUORVSUM_VARIANT_TABLE ${CMAKE_CURRENT_LIST_DIR}/variants.txt)
quorvsum_read_table(${QUORVSUM_VARIANT_TABLE} QUORVSUM_VARIANT host bits text export resource file switches)
set(QUORVSUM_ALL_VARIANTS ${QUORVSUM_VARIANT_NAMES})
set(QUORVSUM_VARIANTS "")
foreach(name IN LISTS QUORVSUM_ALL_VARIANTS)
  if(QUORVSUM_VARIANT_${name}_host STREQUAL "plugin")
    list(APPEND QUORVSUM_VARIANTS ${name})
  endif()
endforeach()

function(quorvsum_variant variant field out)
  quorvsum_table_cell(QUORVSUM_VARIANT variant ${variant} ${field} cell)
  set(${out} "${cell}" PARENT_SCOPE)
endfunction()

# The variant's switches as a list of NAME=VALUE definitions.
function(quorvsum_variant_definitions variant out)
  quorvsum_variant(${variant} switches defs)
  separate_arguments(defs UNIX_COMMAND "${defs}")
  set(${out} ${defs} PARENT_SCOPE)
endfunction()

# The compiler option that writes the string literals (UTF-8 in the
# sources) in the variant's text encoding.
function(quorvsum_variant_charset variant out)
  quorvsum_variant(${variant} text text)
  if(text STREQUAL "cp1250")
    set(${out} -fexec-charset=CP1250 PARENT_SCOPE)
  elseif(text STREQUAL "utf-8")
    set(${out} -fexec-charset=UTF-8 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "variant ${variant}: unknown text encoding '${text}'")
  endif()
endfunction()

math(EXPR QUORVSUM_WORD_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
set(QUORVSUM_TREE_VARIANTS "")
foreach(variant IN LISTS QUORVSUM_VARIANTS)
  if(QUORVSUM_VARIANT_${variant}_bits EQUAL QUORVSUM_WORD_BITS)
    list(APPEND QUORVSUM_TREE_VARIANTS ${variant})
  endif()
endforeach()

# What a Windows deliverable adds to the switches: the processor it is
# built for, the name its entry is exported under (_mexFunction in the
# 32-bit ones, the name their hosts look up), its resource script (none: no
# resource section) and its file name. Each lands in plugins/<variant>/ of
# its build folder, where the runner of that build (bin/) looks for it.
function(quorvsum_windows_deliverable variant)
  quorvsum_variant(${variant} bits bits)
  quorvsum_variant(${variant} resource rc)
  if(bits EQUAL 32)
    set(QV_WIN_ARCH i686 PARENT_SCOPE)
  else()
    set(QV_WIN_ARCH x86_64 PARENT_SCOPE)
  endif()
  if(rc STREQUAL "-")
    set(QV_WIN_RC "" PARENT_SCOPE)
  else()
    set(QV_WIN_RC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/${rc} PARENT_SCOPE)
  endif()
  quorvsum_variant(${variant} export entry)
  quorvsum_variant(${variant} file file)
  set(QV_WIN_ENTRY ${entry} PARENT_SCOPE)
  set(QV_WIN_FILE ${file} PARENT_SCOPE)
endfunction()
