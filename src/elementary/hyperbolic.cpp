// The hyperbolic functions and their inverses, from the exponentials'
// and logarithms' approximations (exp_log.h) in forms free of
// cancellation: sinh and tanh through expm1, cosh through exp, and the
// inverses through log1p of a positive argument. At tiny x, where f(x)
// = x +- O(x^3) could sit on a rounding boundary at x itself, the
// rounding is settled beside x first.
#include <cmath>

#include "elementary/exp_log.h"
#include "elementary/functions.h"
#include "elementary/powering.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

// 2^(top-1) <= |x| < 2^top for a finite nonzero x.
std::int64_t top_of(const math_arg &x) { return bit_length(big_int(abs(x.a))) + x.base; }

// For |x| < 1/2 each of sinh, tanh, asinh and atanh lies within |x|^3 / 2
// < 2^(3 top) of x, above it (sinh, atanh) or below it: settled there
// unless a boundary lies within that.
bool tiny_row(const math_arg &x, bool above, const result_rows &r, std::size_t i, math_context *c) {
  const std::int64_t top = top_of(x);
  if (2 * top > -result_bits(r)) return false;  // x^2 is not below the result's precision
  return round_beside(abs(x.a), x.base, above, 3 * top, x.a < 0, r, i, c);
}

// Whether e^|x| / 2 overflows: |x| log2 e - 1 past the largest exponent.
bool exp_overflows(const math_arg &x, const result_rows &r) {
  return top_of(x) > 12 || power_range(double_of(x.a, x.base) * log2e_in_double - 1, r) > 0;
}

// Row i of r from a sign and a kind, for the infinities and NaN.
void special_odd(const math_arg &x, const result_rows &r, std::size_t i) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  fill_row(inf_value(x.kind == value_inf ? 1 : -1), r, i);
}

// floor(u / (u + 2^k) 2^-low) for u = m 2^e (m >= 0) and low <= 0, the
// exponents brought to one first: within a unit, plus 2^(e - k - low)
// units per unit of m's error (the quotient's slope is at most 2^-k).
big_int ratio(const big_int &m, std::int64_t e, std::int64_t k, std::int64_t low) {
  const std::int64_t l2 = std::min(e, k);
  const big_int u = m << static_cast<std::uint64_t>(e - l2);
  const big_int one = big_int(1) << static_cast<std::uint64_t>(k - l2);
  return (u << static_cast<std::uint64_t>(-low)) / (u + one);
}

// m << s for s >= 0.
big_int up(const big_int &m, std::int64_t s) { return m << static_cast<std::uint64_t>(s); }

}  // namespace

QV_UNARY(sinh) {
  if (x.kind != value_finite) return special_odd(x, r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  if (exp_overflows(x, r)) return fill_row(inf_value(x.a < 0 ? -1 : 1), r, i);
  if (tiny_row(x, true, r, i, c)) return;
  // sinh|x| = (u + u / (1 + u)) / 2, u = expm1|x|, in units of 2^low:
  // both terms err by u's error (the slope of u / (1 + u) is at most 1),
  // the quotient by a unit more.
  const big_int ax = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        approx u;
        expm1_approx(ax, x.base, prec + 4, c, &u);
        const std::int64_t low = std::min<std::int64_t>(u.e, 0);
        const big_int sum = up(u.m, u.e - low) + ratio(u.m, u.e, 0, low);
        set_units(sum, low - 1, up(2 * big_int(u.err), u.e - low) + 1, x.a < 0, y);
      },
      r, i, c);
}

QV_UNARY(cosh) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite || exp_overflows(x, r)) return fill_row(inf_value(1), r, i);
  // cosh x - 1 < x^2: below 2^-(bits+4) it rounds to 1, and so does 0.
  if (x.a.is_zero() || 2 * top_of(x) < -result_bits(r) - 4) return fill_row(1.0, r, i);
  // cosh|x| = (E + 1 / E) / 2, E = exp|x| >= 1: 1 / E errs by at most
  // twice E's error, and by a unit for the quotient.
  const big_int ax = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        approx e;
        exp_approx(ax, x.base, prec + 4, c, &e);
        const std::int64_t low = std::min<std::int64_t>(e.e, 0), inv_shift = -low - e.e;
        const big_int inv = inv_shift >= 0 ? big_int(up(1, inv_shift) / e.m) : big_int(0);
        set_units(up(e.m, e.e - low) + inv, low - 1, up(3 * big_int(e.err), e.e - low) + 1, false,
                  y);
      },
      r, i, c);
}

QV_UNARY(tanh) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite) return fill_row(x.kind == value_inf ? 1.0 : -1.0, r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  // 1 - tanh|x| < 2 e^(-2|x|) < 2^-(bits+1), below the midpoint under 1,
  // once |x| > (bits + 3) / 2: 1 there.
  const std::int64_t top = top_of(x);
  if (top > 20 || double_of(x.a, x.base) > static_cast<double>(result_bits(r) + 3) / 2)
    return fill_row(x.a < 0 ? -1.0 : 1.0, r, i);
  if (tiny_row(x, false, r, i, c)) return;
  // tanh|x| = u / (u + 2), u = expm1 2|x|: its relative error is at most
  // 2 / (u + 2) <= 1 times u's, d = err / (m - err), and the quotient is
  // cut at 2^low, below 2^-prec of it.
  const big_int ax = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        approx u;
        expm1_approx(ax, x.base + 1, prec + 4, c, &u);
        const std::int64_t low = std::min<std::int64_t>(u.e, -(prec + 8));
        const big_int t = ratio(u.m, u.e, 1, low), m = abs(u.m);
        const big_int err = m > u.err ? big_int(t * u.err / (m - u.err) + 2) : big_int(t + 2);
        set_units(t, low, err, x.a < 0, y);
      },
      r, i, c);
}

namespace {

// log1p(t) for t = m 2^e > 0 known within 2^-(q-2) of itself, into y:
// log1p(t) >= t / (1 + t), so its relative change is at most twice t's,
// 2^-(q-3) of y, counted into y's error.
void log1p_of(big_int m, std::int64_t e, std::int64_t q, std::int64_t prec, bool negative,
              math_context *c, approx *y) {
  truncate_to(&m, &e, q);
  log1p_approx(m, e, prec + 4, c, y);
  y->err += static_cast<std::uint64_t>(abs(y->m) >> static_cast<std::uint64_t>(q - 4)) + 1;
  if (negative) y->m = -y->m;
}

// a 2^ea + b 2^eb exactly, at the lower exponent, into *e.
big_int sum_at(const big_int &a, std::int64_t ea, const big_int &b, std::int64_t eb,
               std::int64_t *e) {
  *e = std::min(ea, eb);
  return up(a, ea - *e) + up(b, eb - *e);
}

}  // namespace

QV_UNARY(asinh) {
  if (x.kind != value_finite) return special_odd(x, r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  if (tiny_row(x, false, r, i, c)) return;
  // asinh|x| = log1p(t), t = |x| + x^2 / (1 + sqrt(1 + x^2)): a sum of
  // positive terms, each cut once or twice by 2^-(q+1) of itself (the
  // root below, then the quotient), then t to q bits.
  const big_int ax = abs(x.a), x2 = ax * ax;
  const std::int64_t b = x.base, b0 = std::min<std::int64_t>(b, 0);
  const big_int radicand = up(x2, 2 * (b - b0)) + up(1, -2 * b0);
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t q = prec + 8;
        scaled s, w;
        scaled_root(radicand, 2 * b0, q, &s);
        std::int64_t ed, et;
        const big_int d = sum_at(s.x, s.z, 1, 0, &ed);
        scaled_quotient(x2, d, q, &w);
        const big_int t = sum_at(ax, b, w.x, w.z + 2 * b - ed, &et);
        log1p_of(t, et, q, prec, x.a < 0, c, y);
      },
      r, i, c);
}

QV_UNARY(acosh) {
  if (x.kind == value_nan || x.kind == value_minus_inf) return fill_row(nan_value(), r, i);
  if (x.kind == value_inf) return fill_row(inf_value(1), r, i);
  // d = x - 1 exactly; x < 1 has no real acosh.
  std::int64_t ed = std::min<std::int64_t>(x.base, 0);
  const big_int d = up(x.a, x.base - ed) - up(1, -ed);
  if (d < 0 || x.a <= 0) return fill_row(nan_value(), r, i);
  if (d.is_zero()) return fill_row(0.0, r, i);
  // acosh(1 + d) = S (1 - d/12 + ...) with S = sqrt(2d), below S by less
  // than S d / 8: where S is exact it may be a boundary, settled beside.
  const std::int64_t top_d = bit_length(d) + ed;
  if (top_d < -result_bits(r) - 8) {
    scaled s;
    scaled_root(d, ed + 1, result_bits(r), &s);
    if (!s.sticky &&
        round_beside(s.x, s.z, false, bit_length(s.x) + s.z + top_d - 3, false, r, i, c))
      return;
  }
  // acosh x = log1p(t), t = d + sqrt(d (d + 2)): positive terms, the root
  // cut below by 2^-(q+1) of itself.
  const big_int p = d * (d + up(1, 1 - ed));
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t q = prec + 8;
        scaled s;
        scaled_root(p, 2 * ed, q, &s);
        std::int64_t et;
        const big_int t = sum_at(d, ed, s.x, s.z, &et);
        log1p_of(t, et, q, prec, false, c, y);
      },
      r, i, c);
}

QV_UNARY(atanh) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  // |x| and 1 - |x| exactly, at 2^b.
  const std::int64_t b = std::min<std::int64_t>(x.base, 0);
  const big_int ax = up(abs(x.a), x.base - b), rest = up(1, -b) - ax;
  if (rest.is_zero()) return fill_row(inf_value(x.a < 0 ? -1 : 1), r, i);
  if (rest < 0) return fill_row(nan_value(), r, i);
  if (tiny_row(x, true, r, i, c)) return;
  // atanh|x| = log1p(t) / 2, t = 2|x| / (1 - |x|), one quotient cut by
  // 2^-(q+1) of itself.
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t q = prec + 8;
        scaled w;
        scaled_quotient(2 * ax, rest, q, &w);
        log1p_of(w.x, w.z, q, prec, x.a < 0, c, y);
        y->e -= 1;
      },
      r, i, c);
}
