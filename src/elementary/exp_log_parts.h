// What the exponentials and logarithms share beside exp_log.h: the cores
// their reductions end in, and small tools on approximations.
#ifndef QUORVSUM_EXP_LOG_PARTS_H
#define QUORVSUM_EXP_LOG_PARTS_H

#include <algorithm>
#include <cmath>

#include "elementary/exp_log.h"
#include "elementary/fixed.h"

// Bits of |x| (bit_length takes no negative values).
static inline std::int64_t mag_bits(const big_int &x) {
  return x.sign() < 0 ? bit_length(big_int(-x)) : bit_length(x);
}

// 2^e as a double, for the moderate exponents of error bounds (clamped
// so that ldexp's int takes any e).
static inline double pow2(std::int64_t e) {
  return std::ldexp(
      1.0, static_cast<int>(std::max<std::int64_t>(-4000, std::min<std::int64_t>(4000, e))));
}

// floor(log2 |x|) for x = a * 2^base, a != 0.
static inline std::int64_t top_exponent(const big_int &a, std::int64_t base) {
  return base + mag_bits(a) - 1;
}


// floor(a / 2^s) for s >= 0, whatever a's sign.
big_int floor_shift(const big_int &a, std::int64_t s);

// x = a * 2^base with w fraction bits, floor(x 2^w): exact where
// base + w >= 0, else within one unit. (fixed_of's shift, for a < 0,
// meets a Boost fault: its right shift of some negative values drops the
// sign.)
big_int fixed_at(const big_int &a, std::int64_t base, std::int64_t w);

// p v 2^-w, for |p| < 2^w, within 1.25 units: the bits of v that p's size
// leaves below a quarter unit are dropped first, so a series' shrinking
// terms cost less and less.
big_int scaled_product(const big_int &p, const big_int &v, std::int64_t w);

// x = a * 2^base cut toward zero to exactly bits bits: *m * 2^*e, with
// |x - *m * 2^*e| < 2^*e <= |x| * 2^-(bits - 1). a != 0.
void cut_to(const big_int &a, std::int64_t base, std::int64_t bits, big_int *m, std::int64_t *e);

// x = a * 2^base as a double within a relative 2^-50 (0 or +-Inf far out).
double rough_value(const big_int &a, std::int64_t base);

// y = m * 2^e within err * 2^e, err rounded up and m coarsened where err
// would not fit 62 bits.
void set_approx(big_int m, std::int64_t e, double err, approx *y);

// Whether y's error is within 2^-prec of every value it stands for.
bool within(const approx &y, std::int64_t prec);

// y's value as a fixed-point number of w fraction bits, and its error in
// those units (y's error plus one for the cut).
big_int fixed_value(const approx &y, std::int64_t w, double *err);

// exp(r) * 2^k for r = r_fixed * 2^-w within r_err units, |r| <= 0.35:
// the end of every exponential's reduction, to 2^-prec relative.
void exp_reduced(const big_int &r_fixed, std::int64_t w, double r_err, std::int64_t k,
                 std::int64_t prec, approx *y);

// Makes c->log_steps hold -log(1 - 2^-j) for j = 1 .. s + 1 (entry 0
// unused) with at least w fraction bits, within 2 units each; the bits
// they have.
std::int64_t log_steps(math_context *c, std::int64_t w, std::int64_t s);

// ln 10 with w fraction bits, within 2 units.
big_int ln10_fixed(math_context *c, std::int64_t w);

// log(x) / log(b), for log(b) = b_fixed * 2^-w within 2 units (b_fixed of
// at least 2 bits), within 2^-prec relative.
void log_over(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
              big_int (*b_fixed)(math_context *, std::int64_t), approx *y);

#endif
