// sin and cos: x = k pi/2 + r, then r / 2^s, whose sine and 1 - cos come
// from short series, doubled back s times. 1 - cos keeps its relative
// error through the doubling (cos never cancels), and sin's error grows
// by u err(u) a step, u = 1 - cos: a sum below err(u) over all steps.
#include <cmath>

#include "elementary/functions.h"
#include "elementary/trig.h"
#include "ops/special_values.h"

namespace {

// sin r and u = 1 - cos r for r = m 2^(top - w), m of w bits, top <= -2,
// from the series in t = r^2. Each term t^j/(2j+1)! is cut three times a
// step (t to 2 bits more than the term has, the product, the quotient)
// and carries the earlier cut times t/6: within 4 units, n terms and the
// tail within 4n + 6 (the terms 1/(2j+2) of them within 2, 3n + 6).
// sin r / r >= 0.98 and u / t >= 0.49 bound their relative errors by 5n + 7
// and 7n + 13, and t's own cut (4 units, r off by 2) moves them by 1 and 5
// more.
void series(const big_int &m, std::int64_t top, std::int64_t w, trig_value *sn, trig_value *u) {
  const big_int t = (m * m) >> static_cast<std::uint64_t>(w);  // t = T 2^(2 top - w)
  const std::uint64_t shift = static_cast<std::uint64_t>(w - 2 * top);
  big_int f = big_int(1) << static_cast<std::uint64_t>(w), s = f, g = f >> 1;
  std::uint64_t n = 0;
  for (std::uint64_t j = 1;; j++) {
    f = short_product(f, t, shift);
    f /= (2 * j) * (2 * j + 1);
    if (f.is_zero()) break;
    const big_int h = f / (2 * j + 2);
    if (j & 1) {
      s -= f;
      g -= h;
    } else {
      s += f;
      g += h;
    }
    n++;
  }
  if (sn) *sn = product(trig_value{m, top - w, 0}, trig_value{s, -w, 5 * n + 8}, w);
  *u = product(trig_value{t, 2 * top - w, 0}, trig_value{g, -w, 7 * n + 18}, w);
}

// 1 - c u as a value, u < 2^utop <= 1/2, c = 1 or 1/2: within a unit and
// a half of 1 - c u, which is above 0.66, so within 2 + 2 u err(u) units.
trig_value one_minus(const big_int &uf, const trig_value &u, std::int64_t utop, bool half,
                     std::int64_t w) {
  trig_value v;
  v.m = (big_int(1) << static_cast<std::uint64_t>(w)) - (half ? big_int(uf >> 1) : uf);
  v.e = -w;
  v.err = 3 + (u.err >> static_cast<std::uint64_t>(-utop - 1));
  return v;
}

// The halvings for r: series of about w / (2 s0) terms at r < 2^-s0.
std::int64_t halvings(std::int64_t top, std::int64_t w) {
  const std::int64_t s0 = std::max<std::int64_t>(2, std::llround(std::sqrt(static_cast<double>(w) / 8)));
  return std::max<std::int64_t>(0, top + s0);
}

}  // namespace

void sin_cos_core(const trig_value &r, std::int64_t w, trig_value *sn, trig_value *cs) {
  trig_value rn = r;
  normalize(&rn, w);
  const std::int64_t top = bit_length(rn.m) + rn.e, s = halvings(top, w);
  trig_value u;
  series(rn.m, top - s, w, sn, &u);
  for (std::int64_t k = 0; k < s; k++) {
    // sin 2a = 2 sin a (1 - u), 1 - cos 2a = 4u (1 - u/2); u < 0.3 always.
    const big_int uf = fixed_part(u, w);
    const std::int64_t utop = bit_length(u.m) + u.e;
    if (sn) {
      *sn = product(*sn, one_minus(uf, u, utop, false, w), w);
      sn->e += 1;
    }
    u = product(u, one_minus(uf, u, utop, true, w), w);
    u.e += 2;
  }
  // cos r = 1 - u >= 0.7: within 1 + u err(u) units of 2^-w.
  cs->m = (big_int(1) << static_cast<std::uint64_t>(w)) - fixed_part(u, w);
  cs->e = -w;
  cs->err = 3 + (u.err >> 1);
  // r's own error: sin and cos move by less than r's relative error.
  if (sn) sn->err += rn.err + 1;
  cs->err += rn.err + 1;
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
