# Reliability checks of the whole call. Only the driver of the extreme-size
# calls is built here; the fuzz harness has a clang project of its own
# (tests/fuzz), and scripts/reliability runs the soak, valgrind and the
# short fuzz runs.
add_executable(quorvsum-extreme ${CMAKE_CURRENT_LIST_DIR}/extreme_call.cpp)
target_link_libraries(quorvsum-extreme PRIVATE quorvhost_tools)
# In bin/ beside plugins/, where it finds a variant's plug-in as the runner does.
set_target_properties(quorvsum-extreme PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
foreach(variant IN LISTS QUORVSUM_TREE_VARIANTS)
  add_dependencies(quorvsum-extreme quorvsum_plugin_${variant})
endforeach()

# Octave's memory over calls that once grew it for good.
if(TARGET quorvsum_octave AND QUORVSUM_OCTAVE_CLI)
  add_test(NAME reliability.octave_leaks
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --no-history --quiet --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); octave_leaks")
  set_tests_properties(reliability.octave_leaks PROPERTIES
    LABELS octave FAIL_REGULAR_EXPRESSION "warning:")
endif()
