// asin x and acos x as angles of the point (sqrt(1 - x^2), x): the root
// of the exact 1 - x^2, so that nothing cancels near |x| = 1.
#include "elementary/functions.h"
#include "elementary/trig.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

// How |x| compares with 1 for a finite x: -1, 0 or 1.
int against_one(const math_arg &x) {
  const big_int m = abs(x.a);
  const std::int64_t n = bit_length(m), top = n + x.base;
  if (top != 1) return top > 1 ? 1 : -1;
  return static_cast<std::int64_t>(lsb(m)) == n - 1 ? 0 : 1;
}

// sqrt(1 - x^2) for |x| = |a| 2^base < 1: the root of 2w + 1 or 2w + 2
// bits of the exact 1 - x^2 (cut within 2^-2w), within a unit of its
// w + 1 bits.
trig_value cosine_of(const big_int &a, std::int64_t base, std::int64_t w) {
  big_int d = two_to(-2 * base) - a * a;
  std::int64_t cut = bit_length(d) - (2 * w + 2);
  cut += cut & 1;
  if (cut >= 0)
    d >>= static_cast<std::uint64_t>(cut);
  else
    d <<= static_cast<std::uint64_t>(-cut);
  trig_value v{integer_root(d), (2 * base + cut) / 2, 2};
  normalize(&v, w);
  return v;
}

}  // namespace

QV_UNARY(asin) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  const int side = against_one(x);
  if (side > 0) return fill_row(nan_value(), r, i);
  if (side == 0) return pi_multiple_row(1, 1, x.a < 0, r, i, c);
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t w = trig_bits(prec);
        const trig_value v = angle_core(exact_value(x.a, x.base, w), cosine_of(x.a, x.base, w),
                                        false, w, c);
        to_approx(v, x.a < 0, w, y);
      },
      r, i, c);
}

QV_UNARY(acos) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return pi_multiple_row(1, 1, false, r, i, c);
  const int side = against_one(x);
  if (side > 0) return fill_row(nan_value(), r, i);
  if (side == 0) return x.a < 0 ? pi_multiple_row(1, 0, false, r, i, c) : fill_row(0.0, r, i);
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t w = trig_bits(prec);
        const trig_value v = angle_core(cosine_of(x.a, x.base, w), exact_value(x.a, x.base, w),
                                        x.a < 0, w, c);
        to_approx(v, false, w, y);
      },
      r, i, c);
}
