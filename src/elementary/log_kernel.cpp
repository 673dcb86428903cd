// log and log1p as approximations: x = 2^k m with m in [3/4, 3/2), and
// log(m) = log1p(t) = 2 atanh(z), z = t / (2 + t), |z| <= 1/5, summed as
// t B(t), B = log1p(t) / t, so that results near zero keep their
// relative precision.
#include <cmath>

#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"
#include "ops/square_root.h"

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

// The square roots taken of 1 + t, |t| < 2^-lz, before the series at w
// bits: a root costs about five products and takes two bits off each of
// the series' w / (2 (lz + k) + 2.6) terms, which cost about 0.4 products.
std::int64_t root_count(std::int64_t w, std::int64_t lz) {
  const double k = (std::sqrt(0.17 * static_cast<double>(w)) - 2.6) / 2;
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(k) - lz);
}

// log1p(t) = 2^k log1p(t_k), 1 + t_k = (1 + t)^(2^-k), |t| < 2^-lz, at w
// bits. At f bits 1 + t is within 1 unit, and each root, cut, within
// 1 + 0.58 of the error before (1 + t >= 3/4), so t_k within 2.4 units,
// which move log1p(t_k) by 2.5; f leaves t_k w + 6 bits.
void log1p_roots(const big_int &a, std::int64_t base, std::int64_t w, std::int64_t lz,
                 std::int64_t k, approx *y) {
  const std::int64_t f = w + lz + k + 6;
  const std::uint64_t uf = static_cast<std::uint64_t>(f);
  const big_int one = two_to(f);
  big_int m = one + fixed_at(a, base, f);
  for (std::int64_t i = 0; i < k; i++) m = integer_root(m << uf);
  approx s;
  log1p_series(m - one, -f, w + 4, &s);
  const double moved = 2.5 * pow2(-f - s.e);
  set_approx(std::move(s.m), s.e + k, static_cast<double>(s.err) + moved + 1, y);
}

// log1p(t) for t = a * 2^base in [-1/4, 1/2], within 2^-prec relative.
void log1p_near(const big_int &a, std::int64_t base, std::int64_t prec, approx *y) {
  if (a.is_zero()) {
    *y = approx{big_int(0), 0, 0};
    return;
  }
  const std::int64_t lz = -top_exponent(a, base) - 1;  // |t| < 2^-lz
  for (std::int64_t w = prec + guard_bits(prec);; w += 16) {
    const std::int64_t k = root_count(w, lz);
    if (k > 0)
      log1p_roots(a, base, w, lz, k, y);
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
  if (k == 0) return log1p_near(t, -shift, prec, y);
  // |log x| >= ln 2 - log(4/3) > 0.28, |log1p(t)| < 0.41: both parts at w
  // bits, k ln 2 within 2 units (ln 2 at kb + 1 more bits), log1p(t)
  // within 1 + its own error.
  const std::int64_t kb = bit_length(big_int(k < 0 ? -k : k));
  for (std::int64_t w = prec + 8;; w += 16) {
    approx l;
    log1p_near(t, -shift, w, &l);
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
  if (ex <= -3 || (ex == -2 && a > 0)) return log1p_near(a, base, prec, y);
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
