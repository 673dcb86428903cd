// What IEEE arithmetic makes of operands that are not both finite.
#ifndef QUORVSUM_SPECIAL_VALUES_H
#define QUORVSUM_SPECIAL_VALUES_H

#include <limits>

#include "ops/operand_rows.h"

// The special values a result takes.
static inline double nan_value() { return std::numeric_limits<double>::quiet_NaN(); }
static inline double inf_value(int sign) {
  return sign * std::numeric_limits<double>::infinity();
}

// Row i of r as [first 0 ... 0].
static inline void fill_row(double first, const result_rows &r, std::size_t i) {
  fill_form(first, r.elem_count, r.out + i, r.rows);
}

// The result of a (op) b when it is NaN or infinite, as the value of its
// first segment, into *first (0 for a finite number over an infinite
// one); false for finite operands, whose zero divisors the quotient
// handles itself.
bool special_result(binary_op op, const row_terms &a, const row_terms &b, double *first);

#endif
