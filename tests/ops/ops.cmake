# The tests of the arithmetic functions (quorvround, quorvadd, quorvsub,
# quorvmul, quorvdiv, quorvsqrt, quorvcmp), one binary per variant: MPFR as
# the reference of every result on random and adversarial rows, the table
# of special values (tests/data/ops_special.txt), the refused calls and
# running out of memory; and quorvsum's sums that the stages lose, whose
# result is quorvround's on the raw sum. They share the decimal tests'
# support. Included from tests/CMakeLists.txt.
set(ops_dir ${CMAKE_CURRENT_LIST_DIR})
quorvsum_mpfr_suite(ops
  ${ops_dir}/ops_reference.cpp
  ${ops_dir}/ops_support.cpp
  ${ops_dir}/ops_rows.cpp
  ${ops_dir}/random_rows_test.cpp
  ${ops_dir}/adversarial_rows_test.cpp
  ${ops_dir}/special_values_test.cpp
  ${ops_dir}/refusals_test.cpp
  ${ops_dir}/total_test.cpp
  ${ops_dir}/parallel_rows_test.cpp
  ${ops_dir}/../gateway/lost_sum_test.cpp
)
