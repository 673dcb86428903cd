// The exponential's Taylor series in fixed point, summed in blocks so
// that few of its steps are full products.
#ifndef QUORVSUM_EXP_SERIES_H
#define QUORVSUM_EXP_SERIES_H

#include <cstdint>

#include "exact/bignum.h"

// sum over n >= 1 of u^n c! / (n + c)! for u = u_fixed * 2^-g with
// |u| <= 2^-sigma, sigma >= 1, g >= 16: within *err units of 2^-g (about
// 10 per sqrt of the terms). c = 0 gives expm1(u), c = 1 gives
// expm1(u) / u - 1.
big_int factorial_series(const big_int &u_fixed, std::int64_t g, std::int64_t sigma,
                         std::uint32_t c, double *err);

#endif
