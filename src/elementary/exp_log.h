// The exponential and the logarithm as approximations, for the functions
// built on them (hyperbolic functions, powers): x = a * 2^base exactly,
// and y within 2^-prec of the value relative to it.
#ifndef QUORVSUM_EXP_LOG_H
#define QUORVSUM_EXP_LOG_H

#include "elementary/approx.h"

// exp(x) and exp(x) - 1, for |x| < 2^40 (beyond that the callers' results
// are settled by range alone).
void exp_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c, approx *y);
void expm1_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                  approx *y);

// log(x) for x > 0, and log(1 + x) for x > -1.
void log_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c, approx *y);
void log1p_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                  approx *y);

#endif
