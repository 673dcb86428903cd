// Rounding approximations: the nearest forms of the two ends of the
// interval an approximation stands for. Rounding is monotonic, so where
// the ends agree every value between them rounds to the same form.
#include <algorithm>
#include <cstring>

#include "elementary/approx.h"

bool round_approx(const approx &y, const result_rows &r, std::size_t i, math_context *c) {
  const bool negative = y.m < 0;
  big_int mag = abs(y.m);
  if (mag <= y.err) return false;  // the sign is not known
  const std::size_t n = static_cast<std::size_t>(r.elem_count);
  c->ends.resize(2 * n);
  double *lo = c->ends.data(), *hi = lo + n;
  scaled end;
  end.z = y.e;
  end.x = mag - y.err;
  nearest_form(end, negative, r.mant_length, r.elem_count, lo, 1);
  end.x = mag + y.err;
  nearest_form(end, negative, r.mant_length, r.elem_count, hi, 1);
  if (std::memcmp(lo, hi, n * sizeof(double)) != 0) return false;
  for (std::size_t k = 0; k < n; k++) r.out[i + k * r.rows] = lo[k];
  return true;
}

void round_exact(const big_int &x, std::int64_t base, bool negative, const result_rows &r,
                 std::size_t i) {
  if (x.is_zero()) return fill_form(0.0, r.elem_count, r.out + i, r.rows);
  scaled v;
  v.x = x;
  v.z = base;
  nearest_form(v, negative, r.mant_length, r.elem_count, r.out + i, r.rows);
}

namespace {

// The bits of x's distance from 0, or from +-1 where |x| lies in (1/2, 2):
// -log2 of it, rounded down, or 0 where the distance is 1 or more.
std::int64_t closeness(const math_arg &x) {
  if (x.kind != value_finite || x.a.is_zero()) return 0;
  big_int mag = x.a;
  if (mag.sign() < 0) mag.backend().negate();
  const std::int64_t top = bit_length(mag) + x.base;  // |x| < 2^top
  if (top < 0) return -top;
  if (top > 1 || x.base > 0) return 0;
  // |x| - 1 exactly, at x's own scale.
  big_int d;
  boost::multiprecision::bit_set(d, static_cast<unsigned>(-x.base));
  d -= mag;
  if (d.is_zero()) return 0;
  if (d < 0) d = -d;
  return std::max<std::int64_t>(0, -(bit_length(d) + x.base));
}

}  // namespace

std::int64_t near_tie_bits(const math_context *c) {
  std::int64_t most = 0;
  for (const math_arg *x : c->args)
    if (x) most = std::max(most, closeness(*x));
  return 2 * most + 64;
}
