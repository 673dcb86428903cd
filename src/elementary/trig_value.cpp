// Arithmetic on positive values with a relative error bound (trig.h).
#include "elementary/trig.h"

#include <cmath>

void normalize(trig_value *v, std::int64_t w) {
  const std::int64_t n = bit_length(v->m);
  if (n > w) {
    v->m >>= static_cast<std::uint64_t>(n - w);
    v->e += n - w;
    v->err += 2;  // the cut is below 2^(1-w) of m
  } else if (n < w) {
    v->m <<= static_cast<std::uint64_t>(w - n);
    v->e -= w - n;
  }
}

trig_value exact_value(const big_int &a, std::int64_t base, std::int64_t w) {
  trig_value v;
  v.m = abs(a);
  v.e = base;
  normalize(&v, w);
  return v;
}

trig_value product(const trig_value &a, const trig_value &b, std::int64_t w) {
  trig_value v;
  v.m = a.m * b.m;
  v.e = a.e + b.e;
  v.err = a.err + b.err + 1;
  normalize(&v, w);
  return v;
}

trig_value quotient(const trig_value &a, const trig_value &b, std::int64_t w) {
  // a.m / b.m lies in (1/2, 2): the quotient has w + 1 or w + 2 bits, its
  // cut within one unit of 2^w. (1 + d)/(1 - d') <= 1 + d + 2d' + 2dd'.
  trig_value v;
  v.m = (a.m << static_cast<std::uint64_t>(w + 1)) / b.m;
  v.e = a.e - b.e - (w + 1);
  v.err = a.err + 2 * b.err + 2;
  normalize(&v, w);
  return v;
}

bool greater(const trig_value &a, const trig_value &b) {
  if (a.e != b.e) return a.e > b.e;
  return a.m > b.m;
}

big_int fixed_part(const trig_value &v, std::int64_t w) {
  const std::int64_t s = v.e + w;
  if (s >= 0) return v.m << static_cast<std::uint64_t>(s);
  return v.m >> static_cast<std::uint64_t>(-s);
}

big_int short_product(const big_int &f, const big_int &t, std::uint64_t shift) {
  // t cut below 2^c, c = bits(t) - bits(f) - 2, changes f t by less than
  // f 2^c < 2^(bits(t) - 2) <= 2^(shift - 1).
  const std::int64_t c = bit_length(t) - (bit_length(f) + 2);
  if (c <= 0 || static_cast<std::uint64_t>(c) > shift) return (f * t) >> shift;
  const std::uint64_t cut = static_cast<std::uint64_t>(c);
  return (f * (t >> cut)) >> (shift - cut);
}

void to_approx(const trig_value &v, bool negative, std::int64_t w, approx *y) {
  // |true - v| <= d |true| <= 2 d |v| < 2 err units of 2^e once m has w
  // bits.
  trig_value n = v;
  normalize(&n, w);
  y->m = negative ? big_int(-n.m) : n.m;
  y->e = n.e;
  y->err = 2 * n.err + 1;
}

std::uint64_t series_powers(const big_int &t, std::int64_t top, std::int64_t w, std::uint64_t n,
                            big_int *p) {
  const std::uint64_t k = std::min<std::uint64_t>(
      16, std::max<std::uint64_t>(2, std::llround(std::sqrt(static_cast<double>(n)))));
  p[0] = two_to(w);
  p[1] = t >> static_cast<std::uint64_t>(-2 * top);
  for (std::uint64_t i = 2; i <= k; i++) {
    p[i] = p[i - 1] * p[1];
    p[i] >>= static_cast<std::uint64_t>(w);
  }
  return k;
}

void join_blocks(const big_int *p, std::uint64_t size, const big_int &a, std::int64_t w,
                 big_int *block) {
  if (a.is_zero()) return;
  const big_int x = short_product(p[size], a, static_cast<std::uint64_t>(w));
  if (size & 1)
    *block -= x;
  else
    *block += x;
}
