// log and log1p as approximations: x = 2^k m with m in [3/4, 3/2),
// m = 1 + t taken toward 1 by the steps m (1 - 2^-j) of the call's table
// (log_steps.cpp) until t < 2^-s, and log(1 + t) = 2 atanh(z), z =
// t / (2 + t), summed as t B(t), B = log1p(t) / t, so that results near
// zero keep their relative precision.
#include <cmath>

#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"

namespace {

std::int64_t guard_bits(std::int64_t prec) { return bit_length(big_int(prec)) + 8; }

// log1p(t) for t = a * 2^base in [-1/4, 1/2], t != 0, at w bits.
//
// With t within 1 unit, z = t / (2 + t) is within 1.7 (dz/dt <= 0.66),
// q = z^2 <= 0.04 within 1.8; the powers of q within 1.31 units (each
// product within 1.25), their terms q^j / (2j+1) within 1.44 and the tail
// past the last below 1, so A(q) = sum q^j / (2j+1) of n terms is within
// 1.44n + 1.7 (|A'| < 0.4). B = 2A / (2 + t) = A / (1 + t/2) is then
// within 1.15 (1.44n + 1.7) + 2.3, and t B, t cut to w bits, within 2.4
// more units and the last cut's one: below 2n + 10 units all told.
void log1p_series(const big_int &a, std::int64_t base, std::int64_t w, approx *y) {
  const std::uint64_t uw = static_cast<std::uint64_t>(w);
  const big_int one = two_to(w), t = fixed_at(a, base, w);
  const big_int z = div_fixed(t, 2 * one + t, w);
  const big_int q = (z * z) >> uw;
  big_int p = one, sum = one;
  double n = 0;
  for (std::uint32_t j = 1;; j++) {
    p = scaled_product(p, q, w);
    if (p.is_zero()) break;
    sum += p / (2 * j + 1);
    n++;
  }
  const big_int b = div_fixed(sum, one + floor_shift(t, 1), w);
  big_int m;
  std::int64_t e;
  cut_to(a, base, w, &m, &e);
  set_approx(floor_shift(m * b, w), e, 2.0 * n + 10, y);
}

// The bits s that the table's steps take t below (t < 2^-s) at w bits:
// each step costs a few additions, each of the series' w / 2s terms
// about a product; measured best near sqrt(w) at 110 and 220 bits and
// twice that from 2048 bits on.
std::int64_t step_bits(std::int64_t w) {
  const double x = static_cast<double>(w);
  return static_cast<std::int64_t>(std::sqrt(x) * std::min(2.0, 1 + x / 2048));
}

// x (1 - 2^-j) for the j that leaves x in [1, x), x = 1 + t at f bits,
// 2^-s <= t < 1: j = -floor(log2 t), or one more where that would take x
// below 1 (then t < 2^-j / (1 - 2^-j), and 2^-(j+1) (1 + t) < t). x - d,
// d = floor(x 2^-j), exceeds x (1 - 2^-j) by less than a unit.
std::int64_t reduce_step(big_int *x, big_int *t, std::int64_t f) {
  std::int64_t j = f - bit_length(*t) + 1;  // 2^-j <= t < 2^(1-j)
  big_int d = *x >> static_cast<std::uint64_t>(j);
  if (*t < d) {
    j++;
    d = *x >> static_cast<std::uint64_t>(j);
  }
  *x -= d;
  *t -= d;
  return j;
}

// log1p(t) for t = a * 2^base in [-1/4, 1/2], 2^-s <= |t|, to about w
// bits below 2^-s: x = 1 + t (2 (1 + t) for t < 0, less ln 2) is taken
// by the steps x (1 - 2^-j) to t < 2^-s, and the series ends it. At f
// bits x is within a unit, which moves log x by 1.34; each step's cut
// moves it by at most one more and its table entry errs by 2 (3 where cut
// from more bits); the series, whose t < 2^-s leaves it an exponent of at
// most -f, errs by its own count of units and one for the cut.
void log1p_stepped(const big_int &a, std::int64_t base, std::int64_t w, std::int64_t s,
                   math_context *c, approx *y) {
  std::int64_t f = w + s + 8;
  const std::int64_t kw = log_steps(c, f, s);
  if (kw <= f + 128) f = kw;
  const std::uint64_t cut = static_cast<std::uint64_t>(kw - f);
  const big_int one = two_to(f);
  big_int x = one + fixed_at(a, base, f), sum = 0;
  double err = 1.34;
  if (a < 0) {
    x <<= 1;
    sum = -ln2_fixed(c, f);
    err += 2;
  }
  big_int t = x - one;
  const big_int stop = two_to(f - s);
  const double step_err = cut == 0 ? 3 : 4;
  while (t >= stop) {
    const std::size_t j = static_cast<std::size_t>(reduce_step(&x, &t, f));
    sum += cut == 0 ? c->log_steps[j] : big_int(c->log_steps[j] >> cut);
    err += step_err;
  }
  if (!t.is_zero()) {
    approx ser;
    log1p_series(t, -f, f - s, &ser);
    double ser_err;
    sum += fixed_value(ser, f, &ser_err);
    err += ser_err;
  }
  // At w + 4 bits, as the series leaves its results: callers scale the
  // error of their own cuts by y's size. The cut adds a unit; the error
  // scaled down is taken up to a whole unit, at least one (a double's
  // 1 + tiny would round to 1).
  const std::int64_t drop = std::max<std::int64_t>(0, mag_bits(sum) - w - 4);
  const double scaled = std::max(1.0, std::ceil(err * pow2(-drop)));
  set_approx(floor_shift(sum, drop), drop - f, scaled + 1, y);
}

// log1p(t) for t = a * 2^base in [-1/4, 1/2], within 2^-prec relative.
void log1p_near(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                approx *y) {
  if (a.is_zero()) {
    *y = approx{big_int(0), 0, 0};
    return;
  }
  const std::int64_t lz = -top_exponent(a, base) - 1;  // |t| < 2^-lz
  for (std::int64_t w = prec + guard_bits(prec);; w += 16) {
    const std::int64_t s = step_bits(w);
    if (lz < s)
      log1p_stepped(a, base, w, s, c, y);
    else
      log1p_series(a, base, w, y);
    if (within(*y, prec)) return;
  }
}

}  // namespace

void log_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                approx *y) {
  // x = 2^k (1 + t), t = (a - 2^shift) 2^-shift in [-1/4, 1/2).
  const std::int64_t bl = bit_length(a);
  std::int64_t shift = bl - 1;
  if (bl >= 2 && bit_test(a, static_cast<unsigned>(bl - 2))) shift = bl;
  const std::int64_t k = base + shift;
  const big_int t = a - two_to(shift);
  if (k == 0) return log1p_near(t, -shift, prec, c, y);
  // |log x| >= ln 2 - log(4/3) > 0.28, |log1p(t)| < 0.41: both parts at w
  // bits, k ln 2 within 2 units (ln 2 at kb + 1 more bits), log1p(t)
  // within 1 + its own error.
  const std::int64_t kb = bit_length(big_int(k < 0 ? -k : k));
  for (std::int64_t w = prec + 8;; w += 16) {
    approx l;
    log1p_near(t, -shift, w, c, &l);
    double err;
    big_int sum = fixed_value(l, w, &err);
    sum += floor_shift(k * ln2_fixed(c, w + kb + 1), kb + 1);
    set_approx(std::move(sum), -w, err + 2, y);
    if (within(*y, prec)) return;
  }
}

void log1p_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                  approx *y) {
  if (a.is_zero()) {
    *y = approx{big_int(0), 0, 0};
    return;
  }
  const std::int64_t ex = top_exponent(a, base);
  if (ex <= -3 || (ex == -2 && a > 0)) return log1p_near(a, base, prec, c, y);
  // 1 + x exactly: |x| < 2^1024, so a whole x has at most 1024 bits.
  if (base >= 0) return log_approx((a << static_cast<std::uint64_t>(base)) + 1, 0, prec, c, y);
  log_approx(a + two_to(-base), base, prec, c, y);
}

void log_over(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
              big_int (*b_fixed)(math_context *, std::int64_t), approx *y) {
  for (std::int64_t w = prec + 8;; w += 16) {
    // log(x) within 2^-(w-2), log(b) within 2 units of 2^-w, so relative
    // 2^(2-w) as log b > 1/2; the quotient errs by log x's share (times
    // 1/log b < 1.5), |q| 2^(2-w) for log b's, and 1 for the cut.
    approx l;
    log_approx(a, base, w - 2, c, &l);
    const big_int q = div_fixed(l.m, b_fixed(c, w), w);
    const double share = pow2(mag_bits(q) + 2 - w);
    set_approx(q, l.e, 1.5 * static_cast<double>(l.err) + share + 1 + 1, y);
    if (within(*y, prec)) return;
  }
}
