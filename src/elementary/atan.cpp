// atan and atan2: the angle of a point (x, y) in the first quadrant is
// atan(y/x) or pi/2 - atan(x/y), whichever ratio is at most one; atan of
// it halves the argument, atan z = 2 atan(z / (1 + sqrt(1 + z^2))), until
// a short series in z^2 is left. The halving's relative condition number
// is cos(atan z) <= 1 and atan's is below one, so errors only add.
#include <cmath>

#include "elementary/fixed.h"
#include "elementary/functions.h"
#include "elementary/trig.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

// z / (1 + sqrt(1 + z^2)) for 0 < z <= 1 (a little more at most): the
// root within 1.5 units, the sum >= 2 within 0.75 units relative, the
// quotient >= 2^(w-2) cut within 4, normalized within 2 more.
void halve(trig_value *z, std::int64_t w) {
  const big_int one = two_to(w);
  const big_int q = one + ((z->m * z->m) >> static_cast<std::uint64_t>(-(2 * z->e + w)));
  const big_int d = one + integer_root(q << static_cast<std::uint64_t>(w));
  z->m = (z->m << static_cast<std::uint64_t>(w + 1)) / d;
  z->e -= 1;
  z->err += 8;
  normalize(z, w);
}

// atan z / z = sum (-t)^j / (2j+1), t = z^2 < 2^-4: each power cut twice
// a step (t, then the product: within 2.2 units). The terms go two at a
// time, p_j / (2j+1) - p_j+1 / (2j+3) as one quotient (its numerator
// positive, as t < 1), within 2.2 / (2j+1) + 2.2 / (2j+3) + 1 < 3 units a
// pair; n terms and the tail within 4n + 6 of a sum >= 0.97. t's cut (4
// units) stands for a z off by 2.1 units: z g(z) with z taken as it is
// moves by that and by less than one for g, 4 more.
trig_value atan_series(const trig_value &z, std::int64_t w) {
  const std::int64_t top = bit_length(z.m) + z.e;
  const big_int t = (z.m * z.m) >> static_cast<std::uint64_t>(w);
  const std::uint64_t shift = static_cast<std::uint64_t>(w - 2 * top);
  big_int p = two_to(w), s = p;
  std::uint64_t n = 0;
  for (std::uint64_t j = 1;; j += 2) {
    p = short_product(p, t, shift);
    if (p.is_zero()) break;
    const big_int next = short_product(p, t, shift);
    s -= (p * (2 * j + 3) - next * (2 * j + 1)) / ((2 * j + 1) * (2 * j + 3));
    n += 2;
    p = next;
  }
  return product(z, trig_value{s, -w, 5 * n + 11}, w);
}

// The terms of atan's series for t < 2^(2 top), top <= -2: the first one
// left out, t^n / (2n+1), below 2^-(w+3).
std::uint64_t atan_terms(std::int64_t top, std::int64_t w) {
  return static_cast<std::uint64_t>((w + 3 - 2 * top - 1) / (-2 * top));
}

// atan_series for long z (Smith's concurrent series): the powers p_i =
// t^i 2^w (series_powers, within 1.2 units), the terms in blocks [j, e)
// over F = (2j+1) ... (2e-1) < 2^64, each block's sum of the powers times
// F / (2j+2i+1) divided by F once (within 1 + 1.2 sum 1/(2i+1) < 3
// units), and the blocks joined from the last by Horner's rule, A_b = B_b
// / F +- t^s A_(b+1), s = e - j (the product within 1.5 units, 1.2 for
// p_s and E / 16 for A_(b+1)'s error E): E stays below 6.1, the tail
// below 1/8, of a sum >= 0.97; t's cut 4 more, as there.
trig_value long_atan_series(const trig_value &z, std::int64_t w) {
  const std::int64_t top = bit_length(z.m) + z.e;
  const big_int t = (z.m * z.m) >> static_cast<std::uint64_t>(w);
  const std::uint64_t n = atan_terms(top, w), most = ~std::uint64_t(0);
  big_int p[17];
  const std::uint64_t kmax = series_powers(t, top, w, n, p);
  big_int a, block;
  for (std::uint64_t e = n; e > 0;) {
    std::uint64_t f = 2 * e - 1, size = 1;
    while (size < kmax && e - size >= 1 && f <= most / (2 * (e - size) - 1)) f *= 2 * (e - ++size) + 1;
    const std::uint64_t j = e - size;
    block = 0;
    for (std::uint64_t i = 0; i < size; i++) {
      if (i & 1)
        block -= p[i] * (f / (2 * (j + i) + 1));
      else
        block += p[i] * (f / (2 * (j + i) + 1));
    }
    block /= f;
    join_blocks(p, size, a, w, &block);
    a.swap(block);
    e = j;
  }
  return product(z, trig_value{a, -w, 12}, w);
}

// atan z for 0 < z <= 1 (a little more at most), z's own error included.
trig_value atan_core(trig_value z, std::int64_t w) {
  normalize(&z, w);
  const double root = std::sqrt(static_cast<double>(w) / 64);
  const std::int64_t s0 = std::max<std::int64_t>(2, std::llround(root));
  std::int64_t h = 0;
  for (; bit_length(z.m) + z.e > -s0; h++) halve(&z, w);
  trig_value a = w <= 640 ? atan_series(z, w) : long_atan_series(z, w);
  a.e += h;
  return a;
}

}  // namespace

trig_value angle_core(const trig_value &y, const trig_value &x, bool x_negative, std::int64_t w,
                      math_context *c) {
  const bool steep = greater(y, x);
  const trig_value a = atan_core(steep ? quotient(x, y, w) : quotient(y, x, w), w);
  if (!steep && !x_negative) return a;
  // pi/2 - a, pi - a or pi/2 + a, all above pi/4 while a <= pi/4: the
  // constant within 2 units, a within 1 + err(a) 0.8 of them.
  trig_value v;
  const big_int af = fixed_part(a, w), k = pi_fixed(c, steep ? w - 1 : w);
  v.m = steep && x_negative ? big_int(k + af) : big_int(k - af);
  v.e = -w;
  v.err = 2 * a.err + 5;
  normalize(&v, w);
  return v;
}

void pi_multiple_row(unsigned num, unsigned den_log2, bool negative, const result_rows &r,
                     std::size_t i, math_context *c) {
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t w = prec + 8;
        y->m = pi_fixed(c, w);
        y->m *= num;
        if (negative) y->m.backend().negate();
        y->e = -w - den_log2;
        y->err = 2 * num;
      },
      r, i, c);
}

QV_UNARY(atan) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite) return pi_multiple_row(1, 1, x.kind == value_minus_inf, r, i, c);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t w = trig_bits(prec);
        const trig_value one = exact_value(big_int(1), 0, w);
        to_approx(angle_core(exact_value(x.a, x.base, w), one, false, w, c), x.a < 0, w, y);
      },
      r, i, c);
}

namespace {

// The sign of a number: -0 and negative values are negative.
bool sign_of(const math_arg &v) {
  if (v.kind != value_finite) return v.kind == value_minus_inf;
  return v.a.is_zero() ? v.minus_zero : v.a < 0;
}

}  // namespace

// atan2(y, x): y is the first argument (x here), x the second (y here).
QV_BINARY(atan2) {
  const math_arg &py = x, &px = y;
  if (py.kind == value_nan || px.kind == value_nan) return fill_row(nan_value(), r, i);
  const bool ny = sign_of(py), nx = sign_of(px);
  const bool y_inf = py.kind != value_finite, x_inf = px.kind != value_finite;
  const bool y_zero = !y_inf && py.a.is_zero(), x_zero = !x_inf && px.a.is_zero();
  if (y_inf && x_inf) return pi_multiple_row(nx ? 3 : 1, 2, ny, r, i, c);
  if (y_zero) return nx ? pi_multiple_row(1, 0, ny, r, i, c) : fill_row(0.0, r, i);
  if (y_inf || x_zero) return pi_multiple_row(1, 1, ny, r, i, c);
  if (x_inf) return nx ? pi_multiple_row(1, 0, ny, r, i, c) : fill_row(0.0, r, i);
  round_function(
      [&](std::int64_t prec, approx *v) {
        const std::int64_t w = trig_bits(prec);
        const trig_value a = angle_core(exact_value(py.a, py.base, w),
                                        exact_value(px.a, px.base, w), nx, w, c);
        to_approx(a, ny, w, v);
      },
      r, i, c);
}
