// exp, expm1, exp2 and exp10 of a row: special values, results settled by
// range alone (overflow, underflow, expm1's -1), exact powers, and the
// rest through round_function on the kernels.
#include <cmath>

#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"
#include "elementary/functions.h"
#include "ops/special_values.h"

namespace {

constexpr double ln2_double = 0.69314718055994530942;
constexpr double log2_10 = 3.32192809488736234787;

// The result of a non-finite x, exp-like: NaN, +Inf for +Inf, low for
// -Inf; false for a finite x.
bool non_finite(const math_arg &x, double low, const result_rows &r, std::size_t i) {
  if (x.kind == value_finite) return false;
  const double v = x.kind == value_nan ? nan_value() : x.kind == value_inf ? inf_value(1) : low;
  fill_row(v, r, i);
  return true;
}

// Whether 2^v lies past the format either way (v from rough_value, off by
// far less than the margins): +Inf above 2^1025, +0 below a quarter of the
// grid's step 2^(L - 1074 - L N).
bool past_range(double v, const result_rows &r, std::size_t i) {
  if (v > 1025) {
    fill_row(inf_value(1), r, i);
    return true;
  }
  if (v < static_cast<double>(r.mant_length) - 1076 - static_cast<double>(result_bits(r)) - 1) {
    fill_row(0.0, r, i);
    return true;
  }
  return false;
}

// Whether x = a * 2^base is a whole number.
bool is_whole(const math_arg &x) {
  return x.base >= 0 || static_cast<std::int64_t>(boost::multiprecision::lsb(abs(x.a))) >= -x.base;
}

// x as an int64, x whole and within the format's range.
std::int64_t whole_value(const math_arg &x) {
  return floor_shift(x.a << static_cast<std::uint64_t>(std::max<std::int64_t>(0, x.base)),
                     std::max<std::int64_t>(0, -x.base))
      .convert_to<std::int64_t>();
}

// 2^x: x = n + f, n whole, |f| <= 1/2 exactly, 2^f = exp(f ln 2).
void exp2_approx(const math_arg &x, std::int64_t prec, math_context *c, approx *y) {
  const std::int64_t s = -x.base;  // x is not whole, so base < 0
  const big_int n = floor_shift(x.a + two_to(s - 1), s);
  const big_int f = x.a - (n << static_cast<std::uint64_t>(s));
  const std::int64_t k = n.convert_to<std::int64_t>();
  for (std::int64_t w = prec + 16;; w += 16) {
    // f at w + 2 bits within 1, ln 2 within 2: the product within
    // |f| 2 + ln 2 + 1 < 3 units, so within 2 at w bits once cut.
    const std::int64_t wp = w + 2;
    const big_int r = floor_shift(fixed_at(f, x.base, wp) * ln2_fixed(c, wp), wp + 2);
    exp_reduced(r, w, 2, k, prec, y);
    if (within(*y, prec)) return;
  }
}

// 10^x = exp(x ln 10): k nearest to x log2(10), r = x ln 10 - k ln 2.
void exp10_approx(const math_arg &x, std::int64_t prec, math_context *c, approx *y) {
  const std::int64_t k = std::llround(rough_value(x.a, x.base) * log2_10);
  const std::int64_t kb = bit_length(big_int(k < 0 ? -k : k));
  const std::int64_t xb = std::max<std::int64_t>(0, top_exponent(x.a, x.base) + 1);
  for (std::int64_t w = prec + 16;; w += 16) {
    // x within 1 unit, ln 10 and ln 2 within 2: x ln 10 - k ln 2 within
    // 2^(xb+1) + 3.4 + 2^(kb+1) < 2^(wr-w-1) units at wr bits, so within
    // 2 units at w bits once cut.
    const std::int64_t wr = w + std::max(xb, kb) + 4;
    big_int r =
        floor_shift(fixed_at(x.a, x.base, wr) * ln10_fixed(c, wr), wr) - k * ln2_fixed(c, wr);
    exp_reduced(floor_shift(r, wr - w), w, 2, k, prec, y);
    if (within(*y, prec)) return;
  }
}

// 10^n for a whole n, exactly rounded: 5^n 2^n, or 1 / (5^-n 2^-n).
void exact_power_of_ten(std::int64_t n, const result_rows &r, std::size_t i) {
  const big_int five =
      boost::multiprecision::pow(big_int(5), static_cast<unsigned>(n < 0 ? -n : n));
  if (n >= 0) return round_exact(five, n, false, r, i);
  scaled v;
  scaled_quotient(big_int(1), five, result_bits(r) + 2, &v);
  v.z += n;
  nearest_form(v, false, r.mant_length, r.elem_count, r.out + i, r.rows);
}

}  // namespace

QV_UNARY(exp) {
  if (non_finite(x, 0.0, r, i)) return;
  if (x.a.is_zero()) return fill_row(1.0, r, i);
  if (past_range(rough_value(x.a, x.base) / ln2_double, r, i)) return;
  round_function([&](std::int64_t prec, approx *y) { exp_approx(x.a, x.base, prec, c, y); }, r, i,
                 c);
}

QV_UNARY(expm1) {
  if (non_finite(x, -1.0, r, i)) return;
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  const double v = rough_value(x.a, x.base) / ln2_double;
  if (v > 1025) return fill_row(inf_value(1), r, i);
  // -1 + e^x with e^x below 2^-(LN+2) rounds to -1: the numbers below 1
  // step by 2^-LN.
  if (v < -static_cast<double>(result_bits(r)) - 3) return fill_row(-1.0, r, i);
  round_function([&](std::int64_t prec, approx *y) { expm1_approx(x.a, x.base, prec, c, y); }, r, i,
                 c);
}

QV_UNARY(exp2) {
  if (non_finite(x, 0.0, r, i)) return;
  if (x.a.is_zero()) return fill_row(1.0, r, i);
  if (past_range(rough_value(x.a, x.base), r, i)) return;
  if (is_whole(x)) return round_exact(big_int(1), whole_value(x), false, r, i);
  round_function([&](std::int64_t prec, approx *y) { exp2_approx(x, prec, c, y); }, r, i, c);
}

QV_UNARY(exp10) {
  if (non_finite(x, 0.0, r, i)) return;
  if (x.a.is_zero()) return fill_row(1.0, r, i);
  if (past_range(rough_value(x.a, x.base) * log2_10, r, i)) return;
  if (is_whole(x)) return exact_power_of_ten(whole_value(x), r, i);
  round_function([&](std::int64_t prec, approx *y) { exp10_approx(x, prec, c, y); }, r, i, c);
}
