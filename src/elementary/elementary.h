// The elementary functions on Quorvin numbers held one a row: each result
// is the exact value of the function rounded once to mant_length *
// elem_count bits (nearest_form in exact/exact.h). A table names them
// (math_table.cpp); one row there adds a function.
#ifndef QUORVSUM_ELEMENTARY_H
#define QUORVSUM_ELEMENTARY_H

#include <cstddef>
#include <cstdint>

#include "ops/ops.h"

// What one argument row is: its kind and, when finite, its exact value
// a * 2^base (a = 0 for zero); a zero is -0 when every segment is -0, as
// IEEE addition of the segments makes it.
struct math_arg {
  value_kind kind;
  big_int a;
  std::int64_t base;
  bool minus_zero;
};

// What one call's rows share: the constants worked out so far and the
// scratch of the rounding (approx.h).
struct math_context;

// The inputs each kind of function takes besides mant_length and
// elem_count:
//   constant  none: one row
//   unary     X
//   binary    X and Y, numbers a row (a single row stands for every row)
//   integer   X and K, a double array of whole numbers, one or one a row
//   split     X, with a second output E of rows-by-1 doubles
enum math_kind { math_constant, math_unary, math_binary, math_integer, math_split };

typedef void (*constant_fn)(const result_rows &r, std::size_t i, math_context *c);
typedef void (*unary_fn)(const math_arg &x, const result_rows &r, std::size_t i, math_context *c);
typedef void (*binary_fn)(const math_arg &x, const math_arg &y, const result_rows &r, std::size_t i,
                          math_context *c);
typedef void (*integer_fn)(const math_arg &x, double k, const result_rows &r, std::size_t i,
                           math_context *c);
typedef void (*split_fn)(const math_arg &x, const result_rows &r, std::size_t i, double *e);

// A function: its name, its kind, the largest mant_length * elem_count it
// takes (its calls end in about a second there), and its row function,
// the one of its kind.
struct math_function {
  const char *name;
  math_kind kind;
  std::int64_t max_bits;
  constant_fn constant;
  unary_fn unary;
  binary_fn binary;
  integer_fn integer;
  split_fn split;
};

// The function named name, or null.
const math_function *find_math_function(const char *name);
// The table, count entries, in the order help texts list them.
const math_function *math_functions(std::size_t *count);

// The inputs of one call, read and checked by the gateway: y for binary
// functions, k (k_count of them, 1 or r.rows) for integer ones, e (r.rows)
// for the split one.
struct math_call {
  const math_function *fn;
  operand x, y;
  const double *k;
  std::size_t k_count;
  double *e;
};

// Row i of r is the function of row i of the inputs, for every row;
// out_of_memory where a big integer cannot be had.
conversion math_rows(const math_call &call, const result_rows &r);

#endif
