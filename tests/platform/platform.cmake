# The tests of src/platform: the bit scans in each form bits.h builds, the
# MSVC ones against tests/platform/msvc/intrin.h, once per tree (word size).
# Included from tests/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/bits_forms.cmake)
add_executable(bits_tests ${CMAKE_CURRENT_LIST_DIR}/bits_test.cpp)
quorvsum_bits_forms(bits_tests ${PROJECT_SOURCE_DIR})
target_link_libraries(bits_tests PRIVATE GTest::gtest_main)
gtest_discover_tests(bits_tests TEST_PREFIX "${QUORVSUM_TEST_PREFIX}platform.")
