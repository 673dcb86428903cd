// hypot(x, y) = sqrt(x^2 + y^2): the sum of squares formed exactly, then
// one exact square root with its sticky bit, so rounded once.
#include "elementary/approx.h"
#include "elementary/functions.h"
#include "elementary/root_rem.h"
#include "elementary/square.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

const std::int64_t short_root_bits = 256;

// 2^(top-1) <= |v| < 2^top for v = a 2^base, a != 0: from the magnitude's
// limbs, without a copy of a to take its absolute value.
std::int64_t top_of(const math_arg &v) {
  const std::size_t n = v.a.backend().size();
  const boost::multiprecision::limb_type high = v.a.backend().limbs()[n - 1];
  const std::int64_t limb_bits = sizeof(high) * 8;
  std::int64_t top = (static_cast<std::int64_t>(n) - 1) * limb_bits;
  for (boost::multiprecision::limb_type h = high; h != 0; h >>= 1) top++;
  return top + v.base;
}

// sqrt(s 4^e) for s > 0 with at least bits + 2 bits in v->x: s times
// 4^t has 2 bits + 4 or 2 bits + 5 bits, those dropped (t < 0) and the
// remainder making the sticky bit.
void root_of_sum(big_int s, std::int64_t e, std::int64_t bits, scaled *v) {
  const std::int64_t t = (2 * bits + 5 - bit_length(s)) / 2;
  const std::uint64_t shift = static_cast<std::uint64_t>(t < 0 ? -2 * t : 2 * t);
  v->sticky = t < 0 && boost::multiprecision::lsb(s) < shift;
  if (t < 0) {
    s >>= shift;
  } else {
    s <<= shift;
  }
  big_int rest;
  root_rem(s, &v->x, &rest);
  v->z = e - t;
  v->sticky = v->sticky || !rest.is_zero();
}

// The nearest form of sqrt(x^2 + y^2), |x| >= |y| by their tops, y != 0.
// The result's rounding boundaries and |x| lie on the grid 2^d, d =
// min(x's lowest bit, top - bits - 2), so none lies strictly between |x|
// and |x| + 2^d; any y with y^2 < 2^(d + top - 1) moves the root by less
// than that, and a far smaller y rounds as 2^t does for the t below: the
// exact sum then stays about as long as x^2.
void rounded_hypot(const math_arg &x, std::int64_t top, const math_arg &y, std::int64_t y_top,
                   const result_rows &r, std::size_t i) {
  const std::int64_t d = std::min(x.base, top - result_bits(r) - 2);
  const bool tiny = 2 * y_top <= d + top - 2;
  const std::int64_t y_base = tiny ? (d + top - 2) / 2 - 1 : y.base;  // 2t <= d + top - 3
  const std::int64_t base = std::min(x.base, y_base);
  const big_int ax = x.a << static_cast<std::uint64_t>(x.base - base);
  const big_int ay = big_int(tiny ? big_int(1) : y.a) << static_cast<std::uint64_t>(y_base - base);
  big_int sum, y2;
  square_into(ax, &sum);
  square_into(ay, &y2);
  sum += y2;
  scaled v;
  // Short sums root faster by one Newton step and a square (square_root.h).
  if (result_bits(r) <= short_root_bits) {
    scaled_root(sum, 2 * base, result_bits(r), &v);
  } else {
    root_of_sum(sum, base, result_bits(r), &v);
  }
  nearest_form(v, false, r.mant_length, r.elem_count, r.out + i, r.rows);
}

}  // namespace

QV_BINARY(hypot) {
  (void)c;
  if (x.kind == value_inf || x.kind == value_minus_inf || y.kind == value_inf ||
      y.kind == value_minus_inf)
    return fill_row(inf_value(1), r, i);
  if (x.kind == value_nan || y.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return round_exact(abs(y.a), y.base, false, r, i);
  if (y.a.is_zero()) return round_exact(abs(x.a), x.base, false, r, i);
  const std::int64_t x_top = top_of(x), y_top = top_of(y);
  if (x_top >= y_top) return rounded_hypot(x, x_top, y, y_top, r, i);
  rounded_hypot(y, y_top, x, x_top, r, i);
}
