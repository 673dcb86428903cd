# The tests of quorvdot, one binary per variant: MPFR's correctly rounded
# sum (mpfr_sum) of the exact products as the reference of every entry,
# on random and adversarial matrices, dot products and cumulative sums;
# the hand-checked table tests/data/dot_cases.txt; the refused calls and
# running out of memory. They share the arithmetic tests' rows and
# support. Included from tests/CMakeLists.txt.
set(dot_dir ${CMAKE_CURRENT_LIST_DIR})
quorvsum_mpfr_suite(dot
  ${dot_dir}/dot_support.cpp
  ${dot_dir}/products_test.cpp
  ${dot_dir}/cumsum_test.cpp
  ${dot_dir}/table_test.cpp
  ${dot_dir}/refusals_test.cpp
  ${dot_dir}/../ops/ops_reference.cpp
  ${dot_dir}/../ops/ops_support.cpp
  ${dot_dir}/../ops/ops_rows.cpp
)
