// log, log1p, log2 and log10 of a row: special values and domains, exact
// results (log(1), log2 of a power of two, log10 of a power of ten), and
// the rest through round_function on the kernels.
#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"
#include "elementary/functions.h"
#include "ops/special_values.h"

namespace {

// The result of x outside the logarithm's domain or not finite: NaN for
// NaN, -Inf and x < 0, +Inf for +Inf, -Inf for zero; false otherwise.
bool outside_domain(const math_arg &x, const result_rows &r, std::size_t i) {
  double v;
  if (x.kind == value_nan || x.kind == value_minus_inf || (x.kind == value_finite && x.a < 0))
    v = nan_value();
  else if (x.kind == value_inf)
    v = inf_value(1);
  else if (x.a.is_zero())
    v = inf_value(-1);
  else
    return false;
  fill_row(v, r, i);
  return true;
}

// k where x = 2^k exactly, else false.
bool two_to(const math_arg &x, std::int64_t *k) {
  const std::int64_t low = static_cast<std::int64_t>(boost::multiprecision::lsb(x.a));
  if (bit_length(x.a) != low + 1) return false;
  *k = x.base + low;
  return true;
}

// k where x = 10^k exactly (k >= 0: 10^-k is no binary fraction), else
// false: x's odd part 5^k and its power of two 2^k.
bool power_of_ten(const math_arg &x, std::int64_t *k) {
  const std::int64_t low = static_cast<std::int64_t>(boost::multiprecision::lsb(x.a));
  const std::int64_t p = x.base + low;
  if (p < 0 || p > 400) return false;
  const big_int odd = x.a >> static_cast<std::uint64_t>(low);
  if (odd != boost::multiprecision::pow(big_int(5), static_cast<unsigned>(p))) return false;
  *k = p;
  return true;
}

void whole_row(std::int64_t k, const result_rows &r, std::size_t i) {
  round_exact(big_int(k < 0 ? -k : k), 0, k < 0, r, i);
}

}  // namespace

QV_UNARY(log) {
  if (outside_domain(x, r, i)) return;
  std::int64_t k;
  if (two_to(x, &k) && k == 0) return fill_row(0.0, r, i);
  round_function([&](std::int64_t prec, approx *y) { log_approx(x.a, x.base, prec, c, y); }, r, i,
                 c);
}

QV_UNARY(log2) {
  if (outside_domain(x, r, i)) return;
  std::int64_t k;
  if (two_to(x, &k)) return whole_row(k, r, i);
  round_function(
      [&](std::int64_t prec, approx *y) { log_over(x.a, x.base, prec, c, ln2_fixed, y); }, r, i, c);
}

QV_UNARY(log10) {
  if (outside_domain(x, r, i)) return;
  std::int64_t k;
  if (power_of_ten(x, &k)) return whole_row(k, r, i);
  round_function(
      [&](std::int64_t prec, approx *y) { log_over(x.a, x.base, prec, c, ln10_fixed, y); }, r, i,
      c);
}

QV_UNARY(log1p) {
  if (x.kind == value_nan || x.kind == value_minus_inf) return fill_row(nan_value(), r, i);
  if (x.kind == value_inf) return fill_row(inf_value(1), r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  if (x.a < 0 && top_exponent(x.a, x.base) >= 0) {
    // |x| >= 1: -1 exactly when |a| is a power of two at 2^0, else x < -1.
    const big_int mag = abs(x.a);
    const bool minus_one =
        top_exponent(x.a, x.base) == 0 &&
        bit_length(mag) == static_cast<std::int64_t>(boost::multiprecision::lsb(mag)) + 1;
    return fill_row(minus_one ? inf_value(-1) : nan_value(), r, i);
  }
  round_function([&](std::int64_t prec, approx *y) { log1p_approx(x.a, x.base, prec, c, y); }, r, i,
                 c);
}
