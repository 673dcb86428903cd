// The reduction x = k pi/2 + r, with as many bits of pi as r needs: r is
// known to w bits relative to itself however close x lies to a multiple
// of pi/2 (x is rational, so r is never zero and the loop ends).
#include <cmath>

#include "elementary/fixed.h"
#include "elementary/trig.h"

namespace {

// The multiple k of pi/2 nearest x < 2^top, or one next to it: from
// doubles where top <= 40 (within 2^-10 of x 2/pi), else by division.
big_int multiple(const big_int &a, std::int64_t base, std::int64_t top, const big_int &x,
                 const big_int &h) {
  if (top > 40) return (2 * x + h) / (2 * h);
  const std::int64_t cut = std::max<std::int64_t>(0, bit_length(a) - 53);
  const double v = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(a >> static_cast<std::uint64_t>(cut))),
                              static_cast<int>(base + cut));
  return big_int(std::llround(v * 0.6366197723675814));
}

}  // namespace

void reduce_half_pi(const big_int &a, std::int64_t base, std::int64_t w, math_context *c,
                    reduced *out) {
  const std::int64_t top = bit_length(a) + base;  // x < 2^top
  out->negative = false;
  out->quadrant = 0;
  if (top <= -1) {  // x < 1/2 < pi/4: r = x exactly
    out->r = exact_value(a, base, w);
    return;
  }
  for (std::int64_t fw = w + top + 40;;) {
    // X = x 2^fw within a unit, H = pi/2 2^fw within 2: R = X - k H lies
    // within 2k + 1 units of r 2^fw.
    const big_int x = fixed_of(a, base, fw);
    const big_int h = pi_fixed(c, fw - 1);
    const big_int k = multiple(a, base, top, x, h);
    big_int rest = x - k * h;
    const bool negative = rest < 0;
    if (negative) rest = -rest;
    const std::int64_t spare = bit_length(rest) - 1 - bit_length(big_int(2 * k + 1)) - w;
    if (spare >= 0) {
      // |R| >= (2k + 1) 2^w: r's relative error is below 2^-w / (1 - 2^-w).
      out->negative = negative;
      out->quadrant = (bit_test(k, 0) ? 1u : 0u) + (bit_test(k, 1) ? 2u : 0u);
      out->r.m = rest;
      out->r.e = -fw;
      out->r.err = 2;
      normalize(&out->r, w);
      return;
    }
    fw += 32 - spare;  // cancellation ate bits of R: that many more of pi
  }
}
