// tan x = sin r / cos r, or -cos r / sin r past an odd multiple of pi/2:
// the quotient of the two cores, their errors added (the quotient's own
// bound holds for any errors of its terms).
#include "elementary/functions.h"
#include "elementary/trig.h"
#include "ops/special_values.h"

QV_UNARY(tan) {
  if (x.kind != value_finite) return fill_row(nan_value(), r, i);
  if (x.a.is_zero()) return fill_row(0.0, r, i);
  const big_int a = abs(x.a);
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t w = trig_bits(prec);
        reduced red;
        reduce_half_pi(a, x.base, w, c, &red);
        trig_value sn, cs;
        sin_cos_core(red.r, w, &sn, &cs);
        const bool odd = red.quadrant & 1;
        const trig_value v = odd ? quotient(cs, sn, w) : quotient(sn, cs, w);
        to_approx(v, (red.negative != odd) != (x.a < 0), w, y);
      },
      r, i, c);
}
