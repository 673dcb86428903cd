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

// 2^(top-1) <= |v| < 2^top for v = a 2^base, a != 0.
std::int64_t top_of(const math_arg &v) { return bit_length(big_int(abs(v.a))) + v.base; }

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
void rounded_hypot(const math_arg &x, math_arg y, const result_rows &r, std::size_t i) {
  const std::int64_t top = top_of(x);
  const std::int64_t d = std::min(x.base, top - result_bits(r) - 2);
  if (2 * top_of(y) <= d + top - 2) {
    y.base = (d + top - 2) / 2 - 1;  // 2t <= d + top - 3
    y.a = 1;
  }
  const std::int64_t base = std::min(x.base, y.base);
  const big_int ax = x.a << static_cast<std::uint64_t>(x.base - base);
  const big_int ay = y.a << static_cast<std::uint64_t>(y.base - base);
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
  if (top_of(x) >= top_of(y)) return rounded_hypot(x, y, r, i);
  rounded_hypot(y, x, r, i);
}
