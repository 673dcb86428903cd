// exp and expm1 as approximations: x = k ln 2 + r, then r / 2^s summed as
// a Taylor series of expm1 in blocks (exp_series.cpp), and doubled back s
// times by expm1(2v) = expm1(v) (2 + expm1(v)), which keeps the relative
// error of small results. Tiny arguments take the series of expm1(x) / x
// instead.
#include <cmath>

#include "elementary/square.h"
#include "elementary/exp_log_parts.h"
#include "elementary/exp_series.h"
#include "elementary/fixed.h"

namespace {

// The doublings an argument below 2^-lz gets at w bits: the series' blocks
// cost about 2 sqrt(w / (s + lz)) products, the doublings s squarings,
// which balance near s + lz = w^(1/3) (the factor measured).
std::int64_t doublings(std::int64_t w, std::int64_t lz) {
  const std::int64_t s = static_cast<std::int64_t>(1.1 * std::cbrt(static_cast<double>(w)) + 0.5);
  return std::max<std::int64_t>(0, s - lz);
}

// Guard bits for a result of prec bits: the errors below are some 13
// units per block of the series, and it has fewer than prec terms.
std::int64_t guard_bits(std::int64_t prec) { return bit_length(big_int(prec)) + 8; }

// expm1(2^s u) for u = u_fixed * 2^-g, |u| <= 2^-sigma, sigma >= s + 1,
// into *e within *d units of 2^-g.
//
// The series is within its own bound (factorial_series). A doubling
// E' = 2E + E^2 of E = e + d errs by at most 2|d| + |d| (2|E| + |d|) 2^-g
// + 1, which the loop adds up.
void expm1_core(const big_int &u, std::int64_t g, std::int64_t s, std::int64_t sigma, big_int *e,
                double *d) {
  const std::uint64_t ug = static_cast<std::uint64_t>(g);
  double err;
  big_int sum = factorial_series(u, g, sigma, 0, &err);
  for (std::int64_t i = 0; i < s; i++) {
    const double h = pow2(mag_bits(sum) + 1 - g) + err * pow2(-g);
    err = (2 * err + err * h + 1) * (1 + 0x1p-40);
    big_int sq = square_of(sum) >> ug;
    sum <<= 1;
    sum += sq;
  }
  *e = std::move(sum);
  *d = err;
}

// expm1(x) = x S(x), S(x) = 1 + sum x^j / (j+1)!, for |x| < 2^-lz, lz >= 2:
// S at w bits within the series' bound d (factorial_series), x's own cut
// adding one more as |S'| < 0.6; times x cut to w bits.
void expm1_tiny(const big_int &a, std::int64_t base, std::int64_t w, std::int64_t lz,
                approx *y) {
  double d;
  big_int sum = two_to(w);
  sum += factorial_series(fixed_at(a, base, w), w, lz, 1, &d);
  big_int m;
  std::int64_t e;
  cut_to(a, base, w, &m, &e);
  // |x - m 2^e| S < 2^(w+1) 2^-(w-1) 1.15 < 2.3 units of 2^e, and m's
  // share of S's error is below that error: d + 1 + 2.3 + the cut.
  set_approx(floor_shift(m * sum, w), e, d + 4.3, y);
}

// expm1(x) for 2^-(lz+1) <= |x| < 2^-lz, lz >= 2, to w + lz bits below
// the point, x halved s times first.
void expm1_small(const big_int &a, std::int64_t base, std::int64_t f, std::int64_t s,
                 std::int64_t lz, approx *y) {
  // u = x / 2^s = u_fixed * 2^-(f+s), within 2^-(f+s), so 2^s u is within
  // 2^-f of x, which moves expm1 by at most e^(1/4) 2^-f.
  big_int e;
  double d;
  expm1_core(fixed_at(a, base, f), f + s, s, lz + s, &e, &d);
  set_approx(floor_shift(e, s), -f, d * pow2(-s) + 1 + 1.3, y);
}

}  // namespace

void exp_reduced(const big_int &r_fixed, std::int64_t w, double r_err, std::int64_t k,
                 std::int64_t prec, approx *y) {
  (void)prec;
  const std::int64_t lz = r_fixed.is_zero() ? w : w - mag_bits(r_fixed);
  const std::int64_t s = doublings(w, lz), g = w + s;
  big_int e;
  double d;
  expm1_core(r_fixed, g, s, lz + s, &e, &d);
  e += two_to(g);
  // exp(r) is within 1.45 r_err units of exp of the r used, |r| <= 0.35.
  set_approx(floor_shift(e, s), k - w, d * pow2(-s) + 1 + 1.45 * r_err, y);
}

void exp_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                approx *y) {
  if (a.is_zero()) {
    *y = approx{big_int(1), 0, 0};
    return;
  }
  // k nearest to x / ln 2 within 2^-9, so that |r| <= ln 2 / 2 + 2^-8.
  const std::int64_t k = std::llround(rough_value(a, base) / 0.69314718055994530942);
  const std::int64_t kb = bit_length(big_int(k < 0 ? -k : k));
  for (std::int64_t w = prec + guard_bits(prec);; w += 16) {
    // r = x - k ln 2 at w + kb + 1 bits errs by 1 + 2|k| < 2^(kb+1) units,
    // so by 2 units at w bits once cut.
    const std::int64_t wr = w + kb + 1;
    big_int r = fixed_at(a, base, wr);
    if (k != 0) r -= k * ln2_fixed(c, wr);
    exp_reduced(floor_shift(r, kb + 1), w, 2, k, prec, y);
    if (within(*y, prec)) return;
  }
}

void expm1_approx(const big_int &a, std::int64_t base, std::int64_t prec, math_context *c,
                  approx *y) {
  if (a.is_zero()) {
    *y = approx{big_int(0), 0, 0};
    return;
  }
  const std::int64_t ex = top_exponent(a, base);
  if (ex >= -2) {
    // |x| >= 1/4: exp(x) / |expm1(x)| < 4.6, so exp(x) to prec + 4 bits
    // leaves expm1 within 2^-prec once 1 is taken off exactly.
    for (std::int64_t p = prec + 4;; p += 16) {
      exp_approx(a, base, p, c, y);
      if (y->e < 0)
        y->m -= two_to(-y->e);
      else
        y->err += 1;  // 1 is at most a unit of 2^e
      if (within(*y, prec)) return;
    }
  }
  const std::int64_t lz = -ex - 1;  // 2^-(lz+1) <= |x| < 2^-lz
  for (std::int64_t w = prec + guard_bits(prec);; w += 16) {
    const std::int64_t s = doublings(w, lz);
    if (s == 0)
      expm1_tiny(a, base, w, lz, y);
    else
      expm1_small(a, base, w + lz + 1, s, lz, y);
    if (within(*y, prec)) return;
  }
}
