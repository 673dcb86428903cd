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
