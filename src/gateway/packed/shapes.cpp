// Implicit expansion of quorvpacked's operands (shapes.h).
#include "gateway/packed/shapes.h"

#include <cstdio>

#include "gateway/shared/arguments.h"
#include "gateway/shared/block_size.h"

namespace {

// x's size as "2x3", cut short with "..." where it does not fit.
void size_text(const packed_operand &x, char *text, std::size_t room) {
  std::size_t used = 0;
  for (std::size_t k = 0; k < x.nd && used < room; k++) {
    const int n = std::snprintf(text + used, room - used, k ? "x%.0f" : "%.0f", dimension(x, k));
    if (n < 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used >= room) std::snprintf(text + room - 4, 4, "...");
}

bool refuse_sizes(const packed_operand &a, const packed_operand &b) {
  char a_text[64], b_text[64];
  size_text(a, a_text, sizeof a_text);
  size_text(b, b_text, sizeof b_text);
  return refuse_formatted("quorvin: operands must have compatible sizes, not %s and %s", a_text,
                          b_text);
}

// The row of x that row i of the result reads.
std::size_t source_row(const packed_operand &x, const packed_operand &a, const packed_operand &b,
                       std::size_t nd, std::size_t i) {
  std::size_t row = 0, stride = 1;
  for (std::size_t k = 0; k < nd && i != 0; k++) {
    const std::size_t size = static_cast<std::size_t>(result_dimension(a, b, k));
    const std::size_t own = static_cast<std::size_t>(dimension(x, k));
    if (own != 1) row += (i % size) * stride;
    i /= size;
    stride *= own;
  }
  return row;
}

}  // namespace

bool expanded_shape(const packed_operand &a, const packed_operand &b, result_shape *shape) {
  shape->nd = a.nd > b.nd ? a.nd : b.nd;
  shape->count = 1;
  for (std::size_t k = 0; k < shape->nd; k++) {
    const double da = dimension(a, k), db = dimension(b, k);
    if (da != db && da != 1 && db != 1) return refuse_sizes(a, b);
    shape->count = size_product(shape->count, static_cast<std::size_t>(da == 1 ? db : da));
  }
  // Trailing 1s past the second dimension are no part of a size.
  while (shape->nd > 2 && result_dimension(a, b, shape->nd - 1) == 1) shape->nd--;
  return true;
}

operand expanded_numbers(const packed_operand &x, const packed_operand &a,
                         const packed_operand &b, const result_shape &shape) {
  const operand &own = x.numbers;
  if (own.rows == shape.count || own.rows == 1) return own;
  // A result larger than any operand: each of its dimensions is one of theirs.
  double *copy = static_cast<double *>(zeroed_block(size_product(shape.count, own.cols),
                                                    sizeof(double)));
  for (std::size_t i = 0; i < shape.count; i++) {
    const std::size_t from = source_row(x, a, b, shape.nd, i);
    for (std::size_t k = 0; k < own.cols; k++)
      copy[i + k * shape.count] = own.data[from + k * own.rows];
  }
  return {copy, shape.count, own.cols, own.mant_length};
}
