// floor, ceil, round (half away from zero) and fix (toward zero): the
// whole number each picks is worked out exactly from the argument's bits,
// then given in the nearest form of the result's length.
#include "elementary/approx.h"
#include "elementary/functions.h"
#include "ops/special_values.h"

namespace {

enum whole_rule { toward_minus, toward_plus, half_away, toward_zero };

// Whether |x| = q + f, q whole and 0 <= f < 1, is rounded up from q under
// rule: frac is f > 0, half f >= 1/2.
bool rounds_up(whole_rule rule, bool negative, bool frac, bool half) {
  switch (rule) {
    case toward_minus: return negative && frac;
    case toward_plus: return !negative && frac;
    case half_away: return half;
    default: return false;
  }
}

// Row i of r as x rounded to a whole number by rule; infinities and NaN
// are their own.
void whole_row(const math_arg &x, whole_rule rule, const result_rows &r, std::size_t i) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite) return fill_row(inf_value(x.kind == value_inf ? 1 : -1), r, i);
  const bool negative = x.a.sign() < 0;
  const big_int mag = abs(x.a);
  if (x.base >= 0 || mag.is_zero()) return round_exact(mag, x.base, negative, r, i);
  // |x| = mag * 2^-s: its fraction is the low s bits of mag.
  const std::int64_t s = -x.base, bits = bit_length(mag);
  big_int q = s < bits ? big_int(mag >> static_cast<unsigned>(s)) : big_int(0);
  const bool frac = static_cast<std::int64_t>(boost::multiprecision::lsb(mag)) < s;
  const bool half = s <= bits && boost::multiprecision::bit_test(mag, static_cast<unsigned>(s - 1));
  if (rounds_up(rule, negative, frac, half)) q += 1;
  round_exact(q, 0, negative, r, i);
}

}  // namespace

QV_UNARY(floor) {
  (void)c;
  whole_row(x, toward_minus, r, i);
}

QV_UNARY(ceil) {
  (void)c;
  whole_row(x, toward_plus, r, i);
}

QV_UNARY(round) {
  (void)c;
  whole_row(x, half_away, r, i);
}

QV_UNARY(fix) {
  (void)c;
  whole_row(x, toward_zero, r, i);
}
