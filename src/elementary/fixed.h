// Fixed-point numbers for the functions' series: an integer X standing for
// X * 2^-w, w the fraction bits. Each operation truncates, so its result
// lies within one unit (2^-w) of the exact one.
#ifndef QUORVSUM_FIXED_H
#define QUORVSUM_FIXED_H

#include "elementary/approx.h"

// 2^k for k >= 0, built in place: GCC takes the temporaries of
// big_int(1) << k, once inlined, for limbs read before they are set.
big_int two_to(std::int64_t k);

// x * 2^base with w fraction bits: exact where base + w >= 0, else within
// one unit.
big_int fixed_of(const big_int &x, std::int64_t base, std::int64_t w);

// x * y and x / y (y != 0) with w fraction bits, each within one unit.
big_int mul_fixed(const big_int &x, const big_int &y, std::int64_t w);
big_int div_fixed(const big_int &x, const big_int &y, std::int64_t w);

// The constants with w fraction bits (w >= 0), within 2 units. pi and ln 2
// are kept in the call's context at the most bits asked so far, and cut
// from there.
big_int pi_fixed(math_context *c, std::int64_t w);
big_int ln2_fixed(math_context *c, std::int64_t w);
big_int e_fixed(std::int64_t w);

// atan(1/k) (alternating) or atanh(1/k) with w fraction bits, k >= 2,
// within 2 units per term and 2 more: about w / (2 log2 k) terms.
big_int inverse_series(std::uint32_t k, std::int64_t w, bool alternating);

#endif
