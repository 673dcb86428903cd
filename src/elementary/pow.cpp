// pow(x, y) with C99's special values: whole y the way of pown; y =
// m / 2^j (m odd) exact where x is a perfect 2^j-th power, found by exact
// square roots; every other power of a positive x is irrational (nor a
// tie), exp(y log x) with log x worked out to the bits |y log x| needs.
#include <cmath>

#include "elementary/exp_log.h"
#include "elementary/functions.h"
#include "elementary/powering.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace mp = boost::multiprecision;

namespace {

// x^y at a zero or an infinity x, for a finite y that is not whole (so
// not an odd integer either): +0 or +Inf by y's sign and |x|.
void special_base(const math_arg &x, bool y_negative, const result_rows &r, std::size_t i) {
  const bool zero = x.kind == value_finite;
  fill_row(zero == y_negative ? inf_value(1) : 0.0, r, i);
}

// Whether x = a 2^base (a odd) is the 2^j-th power of a dyadic number,
// into *root: base a multiple of 2^j and a a square j times over.
bool power_of_two_root(const big_int &a, std::int64_t base, std::int64_t j, math_arg *root) {
  if (j > 20) return false;  // a 2^j-th power of an odd a > 1 has 2^j bits
  const std::int64_t k = std::int64_t(1) << j;
  if (base % k != 0) return false;
  big_int v = a;
  for (std::int64_t s = 0; s < j; s++) {
    const big_int w = integer_root(v);
    if (w * w != v) return false;
    v = w;
  }
  root->kind = value_finite;
  root->a = v;
  root->base = base / k;
  root->minus_zero = false;
  return true;
}

// exp(y log x) for x = a 2^base > 0 and y = b 2^eb, |y log2 x| near v
// (so |y log x| < 2^v_bits): log x within 2^-(prec + v_bits + 8) of
// itself makes z = y log x err by Delta = |b| err_l 2^(e_l + eb) <=
// 2^-(prec+8), and the cut of z adds a unit of its last place. exp(z~)
// then lies within exp(z~) (e^Delta - 1) <= (m + err) 2^e 2 Delta of
// exp(z) (Delta <= 1/2), besides its own error.
void exp_log_approx(const big_int &a, std::int64_t base, const big_int &b, std::int64_t eb,
                    double v, std::int64_t prec, math_context *c, approx *y) {
  const std::int64_t v_bits = std::max(0, std::ilogb(std::fabs(v) + 1) + 1);
  approx l;
  log_approx(a, base, prec + v_bits + 8, c, &l);
  const bool negative = (l.m < 0) != (b < 0);
  big_int zm = abs(l.m) * abs(b), dz = abs(b) * l.err;
  std::int64_t ze = l.e + eb;
  const std::int64_t cut = bit_length(zm) - (prec + v_bits + 10);
  if (cut > 0) {
    zm >>= static_cast<std::uint64_t>(cut);
    dz = (dz >> static_cast<std::uint64_t>(cut)) + 2;
    ze += cut;
  }
  approx e;
  exp_approx(negative ? big_int(-zm) : zm, ze, prec + 4, c, &e);
  const big_int mag = abs(e.m);
  if (bit_length(dz) + ze >= 0) {  // Delta may pass 1/2: no bound worth having
    set_units(mag, e.e, mag, false, y);
    return;
  }
  const big_int extra = (((mag + e.err) * dz) << 1 >> static_cast<std::uint64_t>(-ze)) + 1;
  set_units(mag, e.e, extra + e.err, false, y);
}

// The row of a finite y that is not whole, x > 0 finite.
void fractional_power(const math_arg &x, const math_arg &y, const result_rows &r, std::size_t i,
                      math_context *c) {
  big_int a, b;
  std::int64_t base, eb;
  odd_part(x, &a, &base);
  odd_part(y, &b, &eb);
  math_arg root;
  if (power_of_two_root(a, base, -eb, &root)) return whole_power(root, b, y.a < 0, r, i, c);
  const double v = log2_times(a, base, double_of(y.a, y.base) * (y.a < 0 ? -1 : 1));
  const int range = power_range(v, r);
  if (range != 0) return fill_row(range > 0 ? inf_value(1) : 0.0, r, i);
  const big_int ys = y.a;
  round_function(
      [&](std::int64_t prec, approx *out) {
        exp_log_approx(x.a, x.base, ys, y.base, v, prec, c, out);
      },
      r, i, c);
}

}  // namespace

QV_BINARY(pow) {
  if (y.kind == value_finite && y.a.is_zero()) return fill_row(1.0, r, i);
  if (is_one(x)) return fill_row(1.0, r, i);
  if (x.kind == value_nan || y.kind == value_nan) return fill_row(nan_value(), r, i);
  if (y.kind != value_finite) return infinite_power(x, y.kind == value_inf, r, i);
  big_int b;
  std::int64_t eb;
  odd_part(y, &b, &eb);
  if (eb >= 0) return whole_power(x, b << static_cast<std::uint64_t>(eb), y.a < 0, r, i, c);
  if (x.kind == value_finite && x.a < 0) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite || x.a.is_zero()) return special_base(x, y.a < 0, r, i);
  fractional_power(x, y, r, i, c);
}
