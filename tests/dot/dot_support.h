// Whole calls of quorvdot through the stand-in host, and what each entry
// must be: MPFR's sum of the exact products, rounded once.
#ifndef QUORVSUM_TESTS_DOT_SUPPORT_H
#define QUORVSUM_TESTS_DOT_SUPPORT_H

#include <cstddef>
#include <vector>

#include "../ops/ops_support.h"

// A product of a (m*k numbers, column-major) and b (k*n), with dims; or,
// without, the dot product of the rows of a and b (one of them maybe a
// single row). A column of many one-segment numbers takes 'column'.
struct product_case {
  rows_of a, b;
  int mant_length, elem_count;
  std::size_t m = 0, k = 0, n = 0;
  bool dims = true;
};

// The cumulative sums down the columns of a, an m-by-n matrix.
struct cumsum_case {
  rows_of a;
  int mant_length, elem_count;
  std::size_t m, n;
};

std::vector<mxArray *> inputs_of(const product_case &c);
std::vector<mxArray *> inputs_of(const cumsum_case &c);
quorv_outcome call_dot(const product_case &c);
quorv_outcome call_dot(const cumsum_case &c);

// The result's rows from MPFR, rows-by-elem_count in the host's order.
vec expected_product(const product_case &c);
vec expected_cumsum(const cumsum_case &c);

// The call's result against the reference bit for bit, with its shape and
// no block kept; the first entries that differ are reported.
void expect_product(const product_case &c);
void expect_cumsum(const cumsum_case &c);

#endif
