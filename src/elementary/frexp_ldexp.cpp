// [f, e] = frexp(x), x = f * 2^e with 0.5 <= |f| < 1, and ldexp(x, n) =
// x * 2^n: each an exact scaling by a power of two, rounded once.
#include <cmath>

#include "elementary/approx.h"
#include "elementary/functions.h"
#include "ops/special_values.h"

namespace {

// Past this |n|, x * 2^n lies far outside the range for every argument
// (|x| lies within 2^(+-2^20)), so n is held to it: no exponent wraps.
const double scale_reach = 1099511627776.0;  // 2^40

}  // namespace

// 0, the infinities and NaN are their own f, with e = 0. f's rounding may
// carry it to 1, which is f = 0.5 one power up.
void frexp_row(const math_arg &x, const result_rows &r, std::size_t i, double *e) {
  *e = 0;
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite) return fill_row(inf_value(x.kind == value_inf ? 1 : -1), r, i);
  const bool negative = x.a.sign() < 0;
  const big_int mag = abs(x.a);
  if (mag.is_zero()) return fill_row(0.0, r, i);
  const std::int64_t bits = bit_length(mag);
  round_exact(mag, -bits, negative, r, i);
  *e = static_cast<double>(bits + x.base);
  if (std::fabs(r.out[i]) != 1) return;
  fill_row(negative ? -0.5 : 0.5, r, i);
  *e += 1;
}

// As x .* 2.^n: NaN for 0 * 2^Inf and Inf * 2^-Inf, and for a NaN n.
QV_INTEGER(ldexp) {
  (void)c;
  if (x.kind == value_nan || std::isnan(k)) return fill_row(nan_value(), r, i);
  if (x.kind != value_finite)
    return fill_row(k == -INFINITY ? nan_value() : inf_value(x.kind == value_inf ? 1 : -1), r, i);
  const bool negative = x.a.sign() < 0;
  if (x.a.is_zero()) return fill_row(k == INFINITY ? nan_value() : 0.0, r, i);
  if (std::isinf(k)) return fill_row(k > 0 ? inf_value(negative ? -1 : 1) : 0.0, r, i);
  const double n = std::fmax(-scale_reach, std::fmin(scale_reach, k));
  round_exact(abs(x.a), x.base + static_cast<std::int64_t>(n), negative, r, i);
}
