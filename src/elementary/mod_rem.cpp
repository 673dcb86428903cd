// rem(x, y) = x - fix(x/y) * y, with x's sign, and mod(x, y) = x -
// floor(x/y) * y, with y's: both from |x| mod |y|, worked out exactly at
// the finer of the two arguments' bases, then rounded once. No integer
// it forms is longer than the span from that base to 2^1024 (the bases lie
// above -2^20); where x's base lies far above a short y, even that span is
// skipped: 2^s mod |y| comes from modular powers.
#include "elementary/approx.h"
#include "elementary/functions.h"
#include "ops/special_values.h"

namespace {

namespace mp = boost::multiprecision;

// A reduction by powers is taken where the shift is this many times
// longer than the modulus: each of its log2(s) steps costs a product and
// a division of the modulus' length, a long division s of them over.
const std::int64_t power_ratio = 64;

// a mod b, for a >= 0 and b > 0.
big_int rest_of(const big_int &a, const big_int &b) {
  big_int q, rest;
  divide(a, b, &q, &rest);
  return rest;
}

// (a * 2^s) mod b, for a >= 0, s >= 0 and b > 0.
big_int shifted_rest(const big_int &a, std::int64_t s, const big_int &b) {
  if (s <= power_ratio * bit_length(b)) return rest_of(a << static_cast<unsigned>(s), b);
  const big_int power = mp::powm(big_int(2), static_cast<std::uint64_t>(s), b);
  return rest_of(product(rest_of(a, b), power), b);
}

// |x| mod |y| as *rest * 2^*e, for x = a * 2^ea and y = b * 2^eb, a and b
// positive.
void rest_of_magnitudes(const big_int &a, std::int64_t ea, const big_int &b, std::int64_t eb,
                        big_int *rest, std::int64_t *e) {
  *e = ea;
  if (bit_length(a) + ea < bit_length(b) + eb) {  // |x| < |y|
    *rest = a;
    return;
  }
  if (ea >= eb) {
    *e = eb;
    *rest = shifted_rest(a, ea - eb, b);
    return;
  }
  // a = high * 2^t + low, and high * 2^t mod b * 2^t = (high mod b) * 2^t.
  const unsigned t = static_cast<unsigned>(eb - ea);
  const big_int high = a >> t, low = a - (high << t);
  *rest = (rest_of(high, b) << t) + low;
}

// Row i of r as rem(x, y), or mod(x, y) where is_mod; x and y finite, y
// not zero.
void finite_rest(const math_arg &x, const math_arg &y, bool is_mod, const result_rows &r,
                 std::size_t i) {
  const bool x_negative = x.a.sign() < 0, y_negative = y.a.sign() < 0;
  const big_int b = abs(y.a);
  big_int rest;
  std::int64_t e;
  rest_of_magnitudes(abs(x.a), x.base, b, y.base, &rest, &e);
  if (!is_mod || rest.is_zero() || x_negative == y_negative)
    return round_exact(rest, e, x_negative, r, i);
  // mod of unlike signs: |y| - rest, y's sign, at the finer base.
  const std::int64_t m = std::min(e, y.base);
  const big_int difference =
      (b << static_cast<unsigned>(y.base - m)) - (rest << static_cast<unsigned>(e - m));
  round_exact(difference, m, y_negative, r, i);
}

// Row i of r as rem(x, y) or mod(x, y): mod(x, 0) is x, infinities and
// NaN too; past that, NaN where either is NaN or infinite (an infinite y
// too, as x - 0 * Inf makes it), and for rem(x, 0).
void rest_row(const math_arg &x, const math_arg &y, bool is_mod, const result_rows &r,
              std::size_t i) {
  const bool y_zero = y.kind == value_finite && y.a.is_zero();
  if (is_mod && y_zero && x.kind != value_finite)
    return fill_row(x.kind == value_nan ? nan_value() : inf_value(x.kind == value_inf ? 1 : -1), r, i);
  if (x.kind != value_finite || y.kind != value_finite) return fill_row(nan_value(), r, i);
  if (y_zero) {
    if (!is_mod) return fill_row(nan_value(), r, i);
    return round_exact(abs(x.a), x.base, x.a.sign() < 0, r, i);
  }
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  finite_rest(x, y, is_mod, r, i);
}

}  // namespace

QV_BINARY(mod) {
  (void)c;
  rest_row(x, y, true, r, i);
}

QV_BINARY(rem) {
  (void)c;
  rest_row(x, y, false, r, i);
}
