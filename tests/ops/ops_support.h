// Whole calls of the arithmetic functions through the stand-in host, and
// their results held against MPFR's (ops_reference.h).
#ifndef QUORVSUM_TESTS_OPS_SUPPORT_H
#define QUORVSUM_TESTS_OPS_SUPPORT_H

#include <string>
#include <vector>

#include "../decimal/decimal_support.h"
#include "ops_reference.h"

// Numbers one a row, each a vector of segments; rows of different lengths
// are padded with +0 (which leaves their values alone) into one matrix.
using rows_of = std::vector<vec>;
mxArray *matrix_of(const rows_of &rows);
std::size_t matrix_cols(const rows_of &rows);

// Row i of a rows-by-cols result in the host's column order.
vec row_of(const vec &values, std::size_t rows, std::size_t cols, std::size_t i);

// A call of op on the rows of a and b (b unused by round and sqrt, and
// elem_count by cmp), with mant_length_in > 0 as quorvround's four-input
// form. A column of more than one number is passed with 'column'.
struct op_call {
  ref_op op;
  rows_of a, b;
  int mant_length, elem_count;
  long long mant_length_in = 0;
};
std::vector<mxArray *> inputs_of(const op_call &c);
quorv_outcome call_op(const op_call &c);

// What each row must be, from MPFR, rows-by-elem_count (rows-by-1 for
// cmp) in the host's column order; a and b of one row stand for every row.
vec expected_rows(const op_call &c);

// The call's result against MPFR's, bit for bit, with its shape and no
// block kept; the first rows that differ are reported with their inputs.
void expect_reference(const op_call &c);

#endif
