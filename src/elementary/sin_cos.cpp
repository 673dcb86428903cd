// sin and cos: x = k pi/2 + r, then r / 2^s, whose 1 - cos comes from a
// short series, doubled back s times: 1 - cos keeps its relative error
// through the doubling (its relative condition number there is below
// one), cos = 1 - u never cancels, and sin = sqrt(u (2 - u)) keeps half
// of u's relative error, however small r is.
#include <cmath>

#include "elementary/functions.h"
#include "elementary/trig.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

// u = 1 - cos r for r = m 2^(top - w), m of w bits, top <= -2, from the
// series u = t sum (-t)^j / (2j+2)!, t = r^2, and sin r where sn is not
// null, from the same terms times 2j + 2 (for short r, where products at
// the full width cost less than cutting t first). Each term is cut twice
// a step (the product, the quotient) and carries the earlier cut times
// t/12: within 3 units; n terms and the tail within 4n + 6 of a sum >=
// 0.49, so within 9n + 13 relative. The sine's terms are within 6j + 6
// units, with the tail 3n^2 + 16n + 14 of a sum >= 0.98. t's own cut (4
// units) adds 5 to each: it stands for an r off by 2.1 units, which moves
// u by its relative condition number (below 2.1) times that, and sin r =
// r g(r) by 2.1 for the factor r taken as it is and less than one for g.
trig_value one_minus_cos(const big_int &m, std::int64_t top, std::int64_t w, trig_value *sn) {
  const big_int t = (m * m) >> static_cast<std::uint64_t>(w);  // t = T 2^(2 top - w)
  const std::uint64_t shift = static_cast<std::uint64_t>(w - 2 * top);
  big_int q = two_to(w - 1), s = q, f = 2 * q;
  std::uint64_t n = 0;
  for (std::uint64_t j = 1;; j++) {
    q *= t;
    q >>= shift;
    q /= (2 * j + 1) * (2 * j + 2);
    if (q.is_zero()) break;
    if (j & 1)
      s -= q;
    else
      s += q;
    if (sn) {
      if (j & 1)
        f -= (2 * j + 2) * q;
      else
        f += (2 * j + 2) * q;
    }
    n++;
  }
  if (sn) *sn = product(trig_value{m, top - w, 0}, trig_value{f, -w, 4 * n * n + 17 * n + 20}, w);
  return product(trig_value{t, 2 * top - w, 0}, trig_value{s, -w, 9 * n + 18}, w);
}

// The cosine series' factor (2j+1)(2j+2) = (2j+2)! / (2j)!.
std::uint64_t factor(std::uint64_t j) { return (2 * j + 1) * (2 * j + 2); }

// A = sum_(j < n) (-t)^j 2 / (2j+2)! times 2^w (Smith's concurrent
// series), from the powers p[0 .. kmax], d(j) = (2j+2)!: the terms in
// blocks [j, e) of at most kmax, each block's sum over F = d(e) / d(j) <
// 2^64 taken with whole coefficients F d(j) / d(j + i) and one division,
// and the blocks joined from the last by Horner's rule, A_b = (B_b +-
// t^s A_(b+1)) / F, s = e - j, one product a block. With E the error of
// A_(b+1) in units, A_b's is below 1 for its cut, sum i / 12^i < 0.1 for
// the powers' and (1.01 s + 1.5 + E / 16) / 12^s for the product's
// (short_product, t < 2^-4, F >= 12^s): E stays below 1.4.
big_int concurrent_series(const big_int *p, std::uint64_t kmax, std::uint64_t n, std::int64_t w) {
  const std::uint64_t most = ~std::uint64_t(0);
  big_int a, block;
  for (std::uint64_t e = n; e > 0;) {
    std::uint64_t f = factor(e), size = 1;
    while (size < kmax && e - size >= 1 && f <= most / factor(e - size)) {
      f *= factor(e - size);
      size++;
    }
    const std::uint64_t j = e - size;
    block = 0;
    std::uint64_t c = factor(e);  // F d(j) / d(j + i), from i = size - 1 down
    for (std::uint64_t i = size; i-- > 0;) {
      if (i & 1)
        block -= p[i] * c;
      else
        block += p[i] * c;
      if (i > 0) c *= factor(j + i);
    }
    join_blocks(p, size, a, w, &block);
    block /= f;
    a.swap(block);
    e = j;
  }
  return a;
}

// log2 x from below, x >= 1: e + (x / 2^e - 1) for 2^e <= x < 2^(e+1), as
// log2 y >= y - 1 on [1, 2].
double log2_below(std::uint64_t x) {
  int e = 0;
  const double y = std::frexp(static_cast<double>(x), &e);  // x = y 2^e, y in [1/2, 1)
  return e - 2 + 2 * y;
}

// The terms of the cosine series for t < 2^(2 top): the first one left
// out, below 2 t^n / (2n+2)!, is below 2^-(w+2) (log2 summed in doubles,
// their rounding far below the bit to spare).
std::uint64_t terms_needed(std::int64_t top, std::int64_t w) {
  std::uint64_t n = 0;
  for (double size = 0; size > -static_cast<double>(w + 3);) {
    n++;
    size += static_cast<double>(2 * top) - log2_below(factor(n));
  }
  return n;
}

// one_minus_cos without the sine, for long r: the same series, its terms
// summed by concurrent_series with fewer products at the full width. 2g
// within 2 units of the series and a quarter of the tail, of a sum >=
// 0.99: within 3 units relative, and 5 for t's cut as there.
trig_value long_one_minus_cos(const big_int &m, std::int64_t top, std::int64_t w) {
  const big_int t = (m * m) >> static_cast<std::uint64_t>(w);  // t = T 2^(2 top - w)
  const std::uint64_t n = terms_needed(top, w);
  big_int p[17];
  const std::uint64_t kmax = series_powers(t, top, w, n, p);
  const big_int g2 = concurrent_series(p, kmax, n, w);
  return product(trig_value{t, 2 * top - w, 0}, trig_value{g2, -w - 1, 8}, w);
}

// 1 - c u >= 0.66 for c = 1 or 1/2 (one = 2^w, u < 2^utop <= 1/2, uf = u
// 2^w cut): within a unit and a half of it, so within 2.3 + 1.6 u err(u)
// units.
trig_value one_minus(const big_int &one, const big_int &uf, const trig_value &u, std::int64_t utop,
                     bool half, std::int64_t w) {
  trig_value v;
  v.m = one - (half ? big_int(uf >> 1) : uf);
  v.e = -w;
  // Past a shift of 63 the term is below one unit, which the 4 holds.
  const std::uint64_t s = static_cast<std::uint64_t>(-utop - 1);
  v.err = 4 + (s >= 64 ? 0 : u.err >> s);
  return v;
}

// sin r = sqrt(u (2 - u)): 2 - u >= 1.7 within 1 + u err(u) units, so
// within 2 + err(u)/4 relative; the root halves the product's error and
// adds two units for its cut (the root has w bits or more).
trig_value sine_of(const trig_value &u, const big_int &uf, std::int64_t w) {
  const trig_value two{two_to(w + 1) - uf, -w, 2 + (u.err >> 2)};
  const trig_value p = product(u, two, w);
  // p = m 2^e: the root of m 2^(2h) (plus a bit where e is odd), w bits or
  // more.
  const std::int64_t h = (w + 1) / 2, odd = p.e & 1;
  trig_value v;
  v.m = integer_root(p.m << static_cast<std::uint64_t>(2 * h + odd));
  v.e = (p.e - odd - 2 * h) / 2;
  v.err = (p.err + 1) / 2 + 3;
  normalize(&v, w);
  return v;
}

// Up to this width the terms one by one cost less than the concurrent
// series' powers and divisions, and the sine comes with them.
constexpr std::int64_t long_series_bits = 640;

// The halvings for r: series of about w / (2 s0) terms at r < 2^-s0.
std::int64_t halvings(std::int64_t top, std::int64_t w) {
  const double root = std::sqrt(static_cast<double>(w) / 8);
  const std::int64_t s0 = std::max<std::int64_t>(2, std::llround(root));
  return std::max<std::int64_t>(0, top + s0);
}

}  // namespace

void sin_cos_core(const trig_value &r, std::int64_t w, trig_value *sn, trig_value *cs) {
  trig_value rn = r;
  normalize(&rn, w);
  const std::int64_t top = bit_length(rn.m) + rn.e, s = halvings(top, w);
  // Short sines double back with cos (sin 2a = 2 sin a (1 - u)), long ones
  // take the root at the end instead, one root for the s products.
  const bool doubled = sn && w <= long_series_bits;
  const big_int one = two_to(w);  // 1 with w fraction bits
  trig_value u = w <= long_series_bits ? one_minus_cos(rn.m, top - s, w, doubled ? sn : nullptr)
                                       : long_one_minus_cos(rn.m, top - s, w);
  for (std::int64_t k = 0; k < s; k++) {
    // 1 - cos 2a = 4u (1 - u/2); u < 0.3 always. Where sin doubles with
    // it, its error grows by 2 u err(u) + 6 a step: as u grows fourfold a
    // step, a sum below err(u) overall.
    const big_int uf = fixed_part(u, w);
    const std::int64_t utop = bit_length(u.m) + u.e;
    if (doubled) {
      *sn = product(*sn, one_minus(one, uf, u, utop, false, w), w);
      sn->e += 1;
    }
    u = product(u, one_minus(one, uf, u, utop, true, w), w);
    u.e += 2;
  }
  // cos r = 1 - u >= 0.7: within 1 + u err(u) units of 2^-w.
  const big_int uf = fixed_part(u, w);
  cs->m = one - uf;
  cs->e = -w;
  cs->err = 3 + (u.err >> 1);
  // r's own error: sin and cos move by less than r's relative error.
  cs->err += rn.err + 1;
  if (!sn) return;
  if (!doubled) *sn = sine_of(u, uf, w);
  sn->err += rn.err + 1;
}

namespace {

// sin x (or cos x, where cosine) for x = a 2^base > 0.
void sin_or_cos(const big_int &a, std::int64_t base, bool cosine, std::int64_t prec,
                math_context *c, trig_value *v, bool *negative) {
  const std::int64_t w = trig_bits(prec);
  reduced red;
  reduce_half_pi(a, base, w, c, &red);
  trig_value sn, cs;
  const unsigned q = (red.quadrant + (cosine ? 1u : 0u)) & 3u;
  sin_cos_core(red.r, w, (q & 1) ? nullptr : &sn, &cs);
  // sin(k pi/2 + r) = sin r, cos r, -sin r, -cos r; cos(x) = sin(x + pi/2).
  *v = (q & 1) ? cs : sn;
  *negative = (q >= 2) != ((q & 1) == 0 && red.negative);
}

}  // namespace

QV_UNARY(sin) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  const big_int a = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        trig_value v;
        bool negative;
        sin_or_cos(a, x.base, false, prec, c, &v, &negative);
        to_approx(v, negative != (x.a < 0), trig_bits(prec), y);
      },
      r, i, c);
}

QV_UNARY(cos) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return fill_row(1.0, r, i);
  const big_int a = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        trig_value v;
        bool negative;
        sin_or_cos(a, x.base, true, prec, c, &v, &negative);
        to_approx(v, negative, trig_bits(prec), y);
      },
      r, i, c);
}
