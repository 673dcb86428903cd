// Exact dot products, matrix products and cumulative sums of Quorvin
// numbers held one a row: every result is the exact sum of exact products
// (or of the numbers) rounded once to its nearest form (exact/exact.h).
// The work runs in memory of its own, released before it returns, whether
// it finishes or runs out of memory.
#ifndef QUORVSUM_DOT_H
#define QUORVSUM_DOT_H

#include <cstddef>

#include "ops/ops.h"

// Entry (i, j) of an m-by-n result is the sum over k < depth of
// a's row i * a_i + k * a_k times b's row k * b_k + j * b_j: a matrix
// product of column-major operands, or, with strides of 0, a number that
// stands for a whole row or column.
struct dot_shape {
  std::size_t m, depth, n;
  std::size_t a_i, a_k, b_k, b_j;
};

// The m * n entries into r's rows, entry (i, j) at row i + j * m.
conversion dot_rows(const operand &a, const operand &b, const dot_shape &s, const result_rows &r);

// Row i + j * m of r is the sum of a's rows i' + j * m for i' <= i: the
// cumulative sums down each column of an m-by-n matrix.
conversion cumsum_rows(const operand &a, std::size_t m, std::size_t n, const result_rows &r);

#endif
