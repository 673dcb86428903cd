# quorvsum_read_table(FILE PREFIX FIELD...): the rows of one of the build's
# tables (build/variants.txt, src/functions.txt: a row a line of cells
# separated by |, comments aside), as PREFIX_NAMES, the rows' first cells
# in order, and PREFIX_<name>_<FIELD> for each other cell, trimmed. A row
# of another number of cells, or a change of FILE, reconfigures no build
# silently: the first stops the configuration, the second reruns it.
function(quorvsum_read_table file prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  list(LENGTH ARGN want)
  math(EXPR want "${want} + 1")
  file(STRINGS ${file} rows REGEX "^[a-z]")
  set(names "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" cells "${row}")
    list(LENGTH cells count)
    if(NOT count EQUAL want)
      message(FATAL_ERROR "${file}: '${row}' is not ${want} cells")
    endif()
    list(TRANSFORM cells STRIP)
    list(POP_FRONT cells name)
    foreach(field IN LISTS ARGN)
      list(POP_FRONT cells value)
      set(${prefix}_${name}_${field} "${value}" PARENT_SCOPE)
    endforeach()
    list(APPEND names ${name})
  endforeach()
  set(${prefix}_NAMES ${names} PARENT_SCOPE)
endfunction()

# quorvsum_table_cell(PREFIX WHAT NAME FIELD OUT): one cell of a table that
# quorvsum_read_table read; a NAME that is no row stops the configuration
# (WHAT says what a row is).
function(quorvsum_table_cell prefix what name field out)
  if(NOT name IN_LIST ${prefix}_NAMES)
    message(FATAL_ERROR "unknown quorvsum ${what} '${name}'")
  endif()
  set(${out} "${${prefix}_${name}_${field}}" PARENT_SCOPE)
endfunction()
