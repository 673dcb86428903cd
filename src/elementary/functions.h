// The row functions of the table (math_table.cpp), a file of them per
// family: each writes row i of r from its arguments, special values and
// exact results first, the rest through round_function (approx.h).
#ifndef QUORVSUM_FUNCTIONS_H
#define QUORVSUM_FUNCTIONS_H

#include "elementary/elementary.h"

#define QV_UNARY(name) \
  void name##_row(const math_arg &x, const result_rows &r, std::size_t i, math_context *c)
#define QV_BINARY(name)                                                                        \
  void name##_row(const math_arg &x, const math_arg &y, const result_rows &r, std::size_t i, \
                  math_context *c)
#define QV_INTEGER(name) \
  void name##_row(const math_arg &x, double k, const result_rows &r, std::size_t i, math_context *c)
#define QV_CONSTANT(name) void name##_row(const result_rows &r, std::size_t i, math_context *c)

// Exponentials and logarithms (exp_log.cpp and beside it).
QV_UNARY(exp); QV_UNARY(expm1); QV_UNARY(exp2); QV_UNARY(exp10);
QV_UNARY(log); QV_UNARY(log1p); QV_UNARY(log2); QV_UNARY(log10);
QV_CONSTANT(e); QV_CONSTANT(ln2);

// Hyperbolic functions.
QV_UNARY(sinh); QV_UNARY(cosh); QV_UNARY(tanh);
QV_UNARY(asinh); QV_UNARY(acosh); QV_UNARY(atanh);

// Powers and roots: pow(x, y), pown(x, n) for a whole n, nthroot(x, n),
// cbrt, hypot(x, y).
QV_BINARY(pow); QV_INTEGER(pown); QV_INTEGER(nthroot); QV_UNARY(cbrt); QV_BINARY(hypot);

// Trigonometric functions, atan2(y, x) with y the first argument.
QV_UNARY(sin); QV_UNARY(cos); QV_UNARY(tan);
QV_UNARY(asin); QV_UNARY(acos); QV_UNARY(atan); QV_BINARY(atan2);
QV_CONSTANT(pi);

// Exact operations: floor, ceil, round (half away from zero), fix,
// mod and rem with MATLAB's signs, ldexp(x, n), and [f, e] = frexp(x).
QV_UNARY(floor); QV_UNARY(ceil); QV_UNARY(round); QV_UNARY(fix);
QV_BINARY(mod); QV_BINARY(rem); QV_INTEGER(ldexp);
void frexp_row(const math_arg &x, const result_rows &r, std::size_t i, double *e);

#endif
