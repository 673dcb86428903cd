// Correctly rounded arithmetic on Quorvin numbers held one a row: each
// result is the exact result's nearest form (nearest_form in exact/exact.h).
// The operations read blocks their caller took from the host and write a
// block it made, and work in memory of their own, released before they
// return, whether they finish or run out of memory.
#ifndef QUORVSUM_OPS_H
#define QUORVSUM_OPS_H

#include <cstddef>
#include <cstdint>

#include "exact/exact.h"

// Numbers one a row of a rows-by-cols array in the host's column order:
// row i is sum_k data[i + k * rows] * 2^(-mant_length * k). An operand of
// one row stands for every row of the result.
struct operand {
  const double *data;
  std::size_t rows, cols;
  std::int64_t mant_length;
};

// Where results go: rows numbers of elem_count segments of mant_length
// bits, row i at out[i], out[i + rows], ...
struct result_rows {
  double *out;
  std::size_t rows;
  int mant_length, elem_count;
};

enum binary_op { op_add, op_sub, op_mul, op_div };

// Each row of the result is a (op) b for the rows of a and b.
conversion binary_rows(binary_op op, const operand &a, const operand &b, const result_rows &r);
// The one row of the result is the sum of all of a's rows.
conversion total_rows(const operand &a, const result_rows &r);
// Each row of the result is q's row rounded, or its square root.
conversion round_rows(const operand &q, const result_rows &r);
conversion sqrt_rows(const operand &a, const result_rows &r);
// out[i] is the sign of a's row minus b's (-1, 0, 1), NaN where either is
// NaN; rows of them.
conversion compare_rows(const operand &a, const operand &b, double *out, std::size_t rows);

#endif
