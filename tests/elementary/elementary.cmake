# The tests of quorvmath, one binary per variant: MPFR as the reference of
# every function on random rows, hard cases and the ends of each domain,
# the table of special values, and the refused calls. They share the
# arithmetic tests' support. Included from tests/CMakeLists.txt.
set(elementary_dir ${CMAKE_CURRENT_LIST_DIR})
quorvsum_mpfr_suite(elementary
  ${elementary_dir}/../ops/ops_reference.cpp
  ${elementary_dir}/../ops/ops_support.cpp
  ${elementary_dir}/../ops/ops_rows.cpp
  ${elementary_dir}/math_support.cpp
  ${elementary_dir}/math_reference.cpp
  ${elementary_dir}/constants_test.cpp
  ${elementary_dir}/refusals_test.cpp
  ${elementary_dir}/near_ties_test.cpp
  ${elementary_dir}/parallel_rows_test.cpp
  # The exponentials and logarithms.
  ${elementary_dir}/exp_log_test.cpp
  # The powers and roots.
  ${elementary_dir}/powers_test.cpp
  # The trigonometric functions.
  ${elementary_dir}/trig_test.cpp
  # The hyperbolic functions.
  ${elementary_dir}/hyperbolic_test.cpp
  # The exact operations.
  ${elementary_dir}/exact_ops_test.cpp
)
