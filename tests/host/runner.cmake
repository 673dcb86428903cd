# The runner's literals and display, and the runner run as a program.
add_executable(literal_tests ${CMAKE_CURRENT_LIST_DIR}/literal_test.cpp)
target_link_libraries(literal_tests PRIVATE quorvhost_tools GTest::gtest_main)
gtest_discover_tests(literal_tests TEST_PREFIX "${QUORVSUM_TEST_PREFIX}literal.")

# The runner tests load each variant's plug-in by its file, and the host
# library as a module that has no mexFunction.
set(runner_variants ${QUORVSUM_TREE_VARIANTS})
set(runner_plugins "")
foreach(variant IN LISTS runner_variants)
  list(APPEND runner_plugins "${variant}=$<TARGET_FILE:quorvsum_plugin_${variant}>")
endforeach()
list(JOIN runner_plugins "|" runner_plugins)

add_executable(runner_tests ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp)
list(JOIN QUORVSUM_VARIANTS "," all_variants)
target_compile_definitions(runner_tests PRIVATE
  QV_ALL_VARIANTS="${all_variants}"
  QV_RUNNER="$<TARGET_FILE:quorvsum-run>"
  QV_PLUGINS="${runner_plugins}"
  QV_HOST_LIBRARY="$<TARGET_FILE:quorvhost>")
target_link_libraries(runner_tests PRIVATE quorvhost_tools GTest::gtest_main)
add_dependencies(runner_tests quorvsum-run)
# Each function's plug-in, which the runner finds by --variant.
foreach(variant IN LISTS runner_variants)
  foreach(function IN LISTS QUORVSUM_FUNCTIONS)
    if(TARGET ${function}_plugin_${variant})
      add_dependencies(runner_tests ${function}_plugin_${variant})
    endif()
  endforeach()
endforeach()
gtest_discover_tests(runner_tests TEST_PREFIX "${QUORVSUM_TEST_PREFIX}runner.")
