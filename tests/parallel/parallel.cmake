# The tests of src/parallel: how parallel_rows splits a job and how many
# threads it takes, once per tree (word size) on the first variant's
# library, the same code in every variant. Included from
# tests/CMakeLists.txt.
list(GET QUORVSUM_TREE_VARIANTS 0 parallel_variant)
quorvsum_layer_target(parallel ${parallel_variant} parallel_library)
add_executable(parallel_tests ${CMAKE_CURRENT_LIST_DIR}/parallel_test.cpp)
target_link_libraries(parallel_tests PRIVATE ${parallel_library} GTest::gtest_main)
gtest_discover_tests(parallel_tests TEST_PREFIX "${QUORVSUM_TEST_PREFIX}parallel.")
