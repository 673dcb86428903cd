// The size of a result of two operands by implicit expansion: in each
// dimension their sizes are equal or one of them is 1 (trailing 1s
// implied), and the result takes the other; a 0 against a 1 gives 0.
#ifndef QUORVSUM_PACKED_SHAPES_H
#define QUORVSUM_PACKED_SHAPES_H

#include <cstddef>

#include "gateway/packed/packed_operand.h"

struct result_shape {
  std::size_t nd;     // max(a.nd, b.nd), less trailing 1s past the second
  std::size_t count;  // prod of the result's dims, which the operands' bound
};

// The result's shape, or false after refusing "quorvin: operands must have
// compatible sizes, not 2x3 and 3x2".
bool expanded_shape(const packed_operand &a, const packed_operand &b, result_shape *shape);

// The result's size in dimension k, for operands expanded_shape took.
static inline double result_dimension(const packed_operand &a, const packed_operand &b,
                                      std::size_t k) {
  const double da = dimension(a, k);
  return da == 1 ? dimension(b, k) : da;
}

// x's numbers as the result's: x itself where it has the result's count
// or a single number (which stands for every row), else a copy of its rows
// expanded into a block of the call. Takes memory from the host, so it is
// done before the work begins.
operand expanded_numbers(const packed_operand &x, const packed_operand &a,
                         const packed_operand &b, const result_shape &shape);

#endif
