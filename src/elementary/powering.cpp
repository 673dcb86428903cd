// The shared work of the powers and roots (powering.h).
#include <cmath>
#include <cstring>

#include "elementary/powering.h"
#include "elementary/square.h"
#include "ops/special_values.h"

namespace mp = boost::multiprecision;

namespace {

// |d| as f * 2^s with f in [1, 2^64) a double of its top 64 bits (so
// within 2^-52 of |d| relative).
double top_bits(const big_int &d, std::int64_t *s) {
  const big_int mag = abs(d);
  *s = std::max<std::int64_t>(0, bit_length(mag) - 64);
  return static_cast<double>(static_cast<std::uint64_t>(mag >> static_cast<std::uint64_t>(*s)));
}

// log2|x| as f * 2^*ex: far from 1 from the top bits (|log2|x|| >= 1, so
// an absolute error near 2^-52 is small relative), near 1 from x - 1,
// which the subtraction gives exactly.
double log2_abs(const big_int &a, std::int64_t base, std::int64_t *ex) {
  const std::int64_t top = bit_length(a) + base;  // 2^(top-1) <= |x| < 2^top
  *ex = 0;
  std::int64_t s;
  if (top != 0 && top != 1) {
    const double f = top_bits(a, &s);
    return std::log2(std::ldexp(f, static_cast<int>(s - bit_length(a) + 1))) +
           static_cast<double>(top - 1);
  }
  if (base >= 0) return 0;  // |x| = 1
  const big_int d = abs(a) - (big_int(1) << static_cast<std::uint64_t>(-base));
  if (d.is_zero()) return 0;
  const double f = top_bits(d, &s) * (d < 0 ? -1 : 1);
  if (s + base + 64 >= -1000)
    return std::log1p(std::ldexp(f, static_cast<int>(s + base))) / ln2_in_double;
  *ex = s + base;  // log1p(u) = u (1 - u/2 + ...): u alone is close enough
  return f / ln2_in_double;
}

}  // namespace

double double_of(const big_int &a, std::int64_t base) {
  if (a.is_zero()) return 0;
  std::int64_t s;
  const double f = top_bits(a, &s);
  const std::int64_t e = std::max<std::int64_t>(-2000, std::min<std::int64_t>(2000, s + base));
  return std::ldexp(f, static_cast<int>(e));
}

void odd_part(const math_arg &x, big_int *a, std::int64_t *base) {
  *a = abs(x.a);
  const unsigned zeros = mp::lsb(*a);
  *a >>= zeros;
  *base = x.base + zeros;
}

bool is_one(const math_arg &x) {
  if (x.kind != value_finite || x.a <= 0) return false;
  big_int a;
  std::int64_t base;
  odd_part(x, &a, &base);
  return a == 1 && base == 0;
}

double log2_times(const big_int &a, std::int64_t base, double t) {
  std::int64_t ex;
  const double f = log2_abs(a, base, &ex);
  if (f == 0 || t == 0) return 0;
  int tf_e, f_e;
  const double tf = std::frexp(t, &tf_e), ff = std::frexp(f, &f_e);
  const std::int64_t e = ex + tf_e + f_e;  // |t log2|x|| in [2^(e-2), 2^e)
  if (e > 50) return (tf < 0) != (ff < 0) ? -std::ldexp(1, 50) : std::ldexp(1, 50);
  if (e < -1000) return 0;
  return std::ldexp(tf * ff, static_cast<int>(e));
}

int power_range(double v, const result_rows &r) {
  // v is within 2^-44 |v| <= 2^6 of the exponent only beyond 2^50, where
  // either side is far; below, within 2^-6: margins of 1/4 cover it.
  const double lowest_step = static_cast<double>(r.mant_length - 1074 - result_bits(r));
  if (v > 1024.25) return 1;
  if (v < lowest_step - 1.25) return -1;
  return 0;
}

void truncate_to(big_int *m, std::int64_t *e, std::int64_t p) {
  const std::int64_t s = bit_length(*m) - p;
  if (s <= 0) return;
  *m >>= static_cast<std::uint64_t>(s);
  *e += s;
}

void power_truncated(const big_int &m, std::int64_t e, const big_int &n, std::int64_t p,
                     big_int *rm, std::int64_t *re) {
  big_int x = m;
  std::int64_t ex = e;
  truncate_to(&x, &ex, p);
  *rm = x;
  *re = ex;
  // Cut to p + 2 bits within 2 units: at least 2^(p+1) - 2 of them, so
  // still within 2^-(p-1) relative.
  big_int cut;
  std::int64_t s;
  for (std::int64_t j = bit_length(n) - 2; j >= 0; j--) {
    product_top(*rm, *rm, p + 2, &cut, &s);
    rm->swap(cut);
    *re = 2 * *re + s;
    if (mp::bit_test(n, static_cast<unsigned>(j))) {
      product_top(*rm, x, p + 2, &cut, &s);
      rm->swap(cut);
      *re += ex + s;
    }
  }
}

void set_relative(big_int m, std::int64_t e, std::int64_t rel, bool negative, approx *y) {
  // Before the cut the error is below 2^-rel m; after it, in units of
  // the cut m', below 2^-rel (m' + 1) + 1 <= (m' >> rel) + 2.
  truncate_to(&m, &e, rel + 8);
  y->err = static_cast<std::uint64_t>(m >> static_cast<std::uint64_t>(rel)) + 2;
  y->e = e;
  y->m = negative ? big_int(-m) : m;
}

big_int magnitude_of(double n) {
  int ex;
  const double f = std::frexp(std::fabs(n), &ex);  // |n| = f 2^ex, f in [1/2, 1)
  std::uint64_t top = static_cast<std::uint64_t>(std::ldexp(f, 53));
  if (ex <= 53) return big_int(top >> (53 - ex));
  big_int m = top;
  m <<= static_cast<unsigned>(ex - 53);
  return m;
}

void infinite_power(const math_arg &x, bool positive, const result_rows &r, std::size_t i) {
  if (x.kind == value_nan) return fill_row(nan_value(), r, i);
  int above_one = 1;  // |x| > 1: 1, |x| = 1: 0, |x| < 1: -1
  if (x.kind == value_finite) {
    if (x.a.is_zero()) {
      above_one = -1;
    } else {
      big_int odd;
      std::int64_t base;
      odd_part(x, &odd, &base);
      const bool one = odd == 1 && base == 0;
      const std::int64_t top = bit_length(odd) + base;
      above_one = one ? 0 : top >= 1 ? 1 : -1;
    }
  }
  if (above_one == 0) return fill_row(1.0, r, i);
  fill_row((above_one > 0) == positive ? inf_value(1) : 0.0, r, i);
}

void set_units(big_int m, std::int64_t e, const big_int &err, bool negative, approx *y) {
  // Cutting s bits leaves (err >> s) + 1 units of the old error and one
  // of the cut.
  const std::int64_t s = std::max<std::int64_t>(0, bit_length(err) - 32);
  m >>= static_cast<std::uint64_t>(s);
  y->err = static_cast<std::uint64_t>(err >> static_cast<std::uint64_t>(s)) + 2;
  y->e = e + s;
  y->m = negative ? big_int(-m) : m;
}

bool round_beside(const big_int &a, std::int64_t base, bool above, std::int64_t t, bool negative,
                  const result_rows &r, std::size_t i, math_context *c) {
  // x 2^s has bits + 2 bits, so its unit 2^z lies below the rounding
  // grid and x +- (0, 2^z) is x 2^s with its sticky bit (or less one):
  // widening 2^t to 2^(z-2) moves no end past that.
  const std::int64_t bits = result_bits(r);
  const std::int64_t s = std::max<std::int64_t>(0, bits + 2 - bit_length(a)), z = base - s;
  t = std::max(t, z - 2);
  const std::int64_t e0 = std::min(z, t);
  scaled near, far;
  near.x = a << static_cast<std::uint64_t>(s);
  near.z = z;
  near.sticky = true;
  if (!above) near.x -= 1;
  const big_int step = big_int(1) << static_cast<std::uint64_t>(t - e0);
  far.x = a << static_cast<std::uint64_t>(base - e0);
  far.x = above ? big_int(far.x + step) : big_int(far.x - step);
  far.z = e0;
  const std::size_t n = static_cast<std::size_t>(r.elem_count);
  c->ends.resize(2 * n);
  double *lo = c->ends.data(), *hi = lo + n;
  nearest_form(near, negative, r.mant_length, r.elem_count, lo, 1);
  nearest_form(far, negative, r.mant_length, r.elem_count, hi, 1);
  if (std::memcmp(lo, hi, n * sizeof(double)) != 0) return false;
  for (std::size_t k = 0; k < n; k++) r.out[i + k * r.rows] = lo[k];
  return true;
}
