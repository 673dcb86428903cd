// Small tools of the exponentials and logarithms on approximations.
#include "elementary/exp_log_parts.h"

#include <algorithm>
#include <cmath>

#include "elementary/fixed.h"

big_int floor_shift(const big_int &a, std::int64_t s) {
  const std::uint64_t u = static_cast<std::uint64_t>(s);
  if (a.sign() >= 0) return a >> u;
  // floor(a / 2^s) = -(floor((-a - 1) / 2^s) + 1) for a < 0.
  big_int r = -a;
  --r;
  r >>= u;
  ++r;
  r.backend().negate();
  return r;
}

big_int fixed_at(const big_int &a, std::int64_t base, std::int64_t w) {
  const std::int64_t s = base + w;
  if (s >= 0) return a << static_cast<std::uint64_t>(s);
  return floor_shift(a, -s);
}

big_int scaled_product(const big_int &p, const big_int &v, std::int64_t w) {
  // v = (v >> d) 2^d + r, 0 <= r < 2^d: dropping r moves p v 2^-w by
  // |p| r 2^-w < 2^(bits of p + d - w) = 1/4.
  const std::int64_t d = w - mag_bits(p) - 2;
  if (d < 64) return floor_shift(p * v, w);
  return floor_shift(p * floor_shift(v, d), w - d);
}

void cut_to(const big_int &a, std::int64_t base, std::int64_t bits, big_int *m, std::int64_t *e) {
  const std::int64_t drop = mag_bits(a) - bits;
  if (drop >= 0) {
    *m = big_int(abs(a)) >> static_cast<std::uint64_t>(drop);
    if (a < 0) *m = -*m;
  } else {
    *m = a << static_cast<std::uint64_t>(-drop);
  }
  *e = base + drop;
}

double rough_value(const big_int &a, std::int64_t base) {
  const std::int64_t drop = std::max<std::int64_t>(0, mag_bits(a) - 64);
  const double top = (big_int(abs(a)) >> static_cast<std::uint64_t>(drop)).convert_to<double>();
  const std::int64_t ex =
      std::min<std::int64_t>(1 << 22, std::max<std::int64_t>(-(1 << 22), base + drop));
  const double v = std::ldexp(top, static_cast<int>(ex));
  return a < 0 ? -v : v;
}

void set_approx(big_int m, std::int64_t e, double err, approx *y) {
  int shift = 0;
  if (err >= 0x1p62) {
    std::frexp(err, &shift);
    shift -= 60;
    m = floor_shift(m, shift);
    err = std::ldexp(err, -shift) + 1;  // the cut adds less than a unit
  }
  y->m = std::move(m);
  y->e = e + shift;
  y->err = static_cast<std::uint64_t>(std::ceil(err));
}

bool within(const approx &y, std::int64_t prec) {
  const big_int low = abs(y.m) - y.err;
  if (low <= 0) return false;
  // err * 2^prec < 2^(prec + bits of err) <= 2^(bits of low - 1) <= low.
  return bit_length(low) - 1 >= prec + bit_length(big_int(y.err));
}

big_int fixed_value(const approx &y, std::int64_t w, double *err) {
  // An exact y (a zero log1p, say) may sit at any scale, where the power
  // alone would overflow.
  // The scaled error is taken up to a whole unit, at least one: a
  // double's 1 + tiny would round to 1, and far scales underflow.
  *err = y.err == 0 ? 1 : std::max(1.0, std::ceil(static_cast<double>(y.err) * pow2(y.e + w))) + 1;
  return fixed_at(y.m, y.e, w);
}

big_int ln10_fixed(math_context *c, std::int64_t w) {
  // ln 10 = 3 ln 2 + ln(5/4), ln(5/4) = 2 atanh(1/9): the series' error of
  // 2 units a term over fewer than 2^28 terms, and ln 2's 6, stay below a
  // unit once 32 guard bits are cut off. Kept at half as many bits again
  // as asked; a cut of d >= 0 bits leaves 2 / 2^d + 1 <= 2 units (d = 0
  // keeps 2).
  if (c->ln10_w < w) {
    c->ln10_w = w + w / 2 + 64;
    const std::int64_t g = c->ln10_w + 32;
    c->ln10 = (3 * ln2_fixed(c, g) + 2 * inverse_series(9, g, false)) >> 32;
  }
  return c->ln10 >> static_cast<std::uint64_t>(c->ln10_w - w);
}
