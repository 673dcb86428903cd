# The tests of quorvpacked, one binary per variant: every operation against
# quorvadd, quorvsub, quorvmul, quorvdiv and quorvcmp on the same rows, the
# shapes of implicit expansion against an index-by-index reference, doubles
# on either side, the refused storage columns, and running out of memory.
# They share the arithmetic tests' support. Included from
# tests/CMakeLists.txt.
set(packed_dir ${CMAKE_CURRENT_LIST_DIR})
quorvsum_mpfr_suite(packed
  ${packed_dir}/../ops/ops_reference.cpp
  ${packed_dir}/../ops/ops_support.cpp
  ${packed_dir}/../ops/ops_rows.cpp
  ${packed_dir}/packed_support.cpp
  ${packed_dir}/against_rows_test.cpp
  ${packed_dir}/shapes_test.cpp
  ${packed_dir}/refusals_test.cpp
)
