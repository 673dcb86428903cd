// Whole calls of quorvmath through the stand-in host, and their results
// held against MPFR's same function at the result's precision, rounded
// once more to the format's grid (nearest_result).
#ifndef QUORVSUM_TESTS_MATH_SUPPORT_H
#define QUORVSUM_TESTS_MATH_SUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "../ops/ops_rows.h"

// A call of quorvmath: the function's name, X (and Y, or K) a row per
// number, mant_length and elem_count. A column of more than one number is
// passed with 'column'.
struct math_case {
  std::string fn;
  rows_of x, y;
  std::vector<double> k;
  int mant_length, elem_count;
};
std::vector<mxArray *> inputs_of(const math_case &c);
quorv_outcome call_math(const math_case &c, int nlhs = 1);

// MPFR's functions of one and two arguments, rounding to nearest.
typedef int (*mpfr_unary)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
typedef int (*mpfr_binary)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// What f makes of the rows' values (operand_value: IEEE's special values,
// +0 for a zero row), at L * N bits.
vec expected_unary(mpfr_unary f, const vec &x, int mant_length, int elem_count);
vec expected_binary(mpfr_binary f, const vec &x, const vec &y, int mant_length, int elem_count);

// The row a single-row operand gives every row of the result.
const vec &row_for(const rows_of &rows, std::size_t i);
// The call's result rows.
std::size_t result_rows_of(const math_case &c);

// The call's result against want(i), row by row, bit for bit, with its
// shape and no block kept; the first rows that differ are reported with
// their inputs.
void expect_rows(const math_case &c, const std::function<vec(std::size_t)> &want);
// The same with want from f on each row (and Y's row).
void expect_mpfr(const math_case &c, mpfr_unary f);
void expect_mpfr(const math_case &c, mpfr_binary f);

#endif
