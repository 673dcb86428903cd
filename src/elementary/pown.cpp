// pown(x, n) for a whole double n: x^n exactly where it is short enough
// to work out, rounded once; else a power by squaring at a precision that
// covers the error the squarings build up. Huge n settle by range.
#include <cmath>

#include "elementary/functions.h"
#include "elementary/powering.h"
#include "ops/special_values.h"

namespace mp = boost::multiprecision;

namespace {

// x^n at a zero or an infinity, n != 0: IEEE's signs.
void special_power(const math_arg &x, bool odd, bool reciprocal, const result_rows &r,
                   std::size_t i) {
  if (x.kind == value_finite) {  // a zero
    if (!reciprocal) return fill_row(0.0, r, i);
    return fill_row(inf_value(odd && x.minus_zero ? -1 : 1), r, i);
  }
  if (reciprocal) return fill_row(0.0, r, i);
  fill_row(inf_value(odd && x.kind == value_minus_inf ? -1 : 1), r, i);
}

// (a 2^base)^n rounded once, negated where negative: a^|n| exactly, and
// for n < 0 one exact quotient with its sticky bit.
void exact_pown(const big_int &a, std::int64_t base, std::int64_t n, bool negative,
                const result_rows &r, std::size_t i) {
  const std::int64_t m = n < 0 ? -n : n;
  const big_int p = mp::pow(a, static_cast<unsigned>(m));
  if (n > 0) return round_exact(p, base * m, negative, r, i);
  scaled v;
  scaled_quotient(big_int(1), p, result_bits(r), &v);
  v.z -= base * m;
  nearest_form(v, negative, r.mant_length, r.elem_count, r.out + i, r.rows);
}

// (a 2^base)^n through Ziv's loop, n of magnitude nmag: a product cut to
// p = prec + bits(n) + 6 bits errs by 3 n 2^-(p-1) < 2^-(prec+3), and
// the reciprocal of n < 0 at most doubles that and adds a unit of p bits
// (the quotient has more).
void rounded_pown(const big_int &a, std::int64_t base, const big_int &nmag, bool reciprocal,
                  bool negative, const result_rows &r, std::size_t i, math_context *c) {
  round_function(
      [&](std::int64_t prec, approx *y) {
        const std::int64_t p = prec + bit_length(nmag) + 6;
        big_int m;
        std::int64_t e;
        power_truncated(a, base, nmag, p, &m, &e);
        if (reciprocal) {
          big_int one = 1, rest;
          one <<= static_cast<std::uint64_t>(2 * p + 4);  // m < 2^(p+2)
          long_divide(one, m, &m, &rest);
          e = -2 * p - 4 - e;
        }
        set_relative(m, e, prec, negative, y);
      },
      r, i, c);
}

}  // namespace

void whole_power(const math_arg &x, const big_int &n, bool reciprocal, const result_rows &r,
                 std::size_t i, math_context *c) {
  const bool odd = mp::bit_test(n, 0);
  if (x.kind != value_finite || x.a.is_zero()) return special_power(x, odd, reciprocal, r, i);
  const bool negative = x.a < 0 && odd;
  big_int a;
  std::int64_t base;
  odd_part(x, &a, &base);
  if (a == 1 && base == 0) return fill_row(negative ? -1.0 : 1.0, r, i);
  const double t = double_of(n, 0) * (reciprocal ? -1 : 1);
  // 2^(top-1) <= |x| < 2^top gives |log2|x|| <= |top| + 1: for |t| (|top|
  // + 1) <= 1000 (a product of whole doubles, exact up to 2^53) x^t lies
  // in [2^-1000, 2^1000], in range in any format, and no logarithm is
  // needed to tell.
  const double top = static_cast<double>(bit_length(a) + base);
  if (std::fabs(t) * (std::fabs(top) + 1) > 1000) {
    const int range = power_range(log2_times(a, base, t), r);
    if (range > 0) return fill_row(inf_value(negative ? -1 : 1), r, i);
    if (range < 0) return fill_row(0.0, r, i);
  }
  // In range a power of two has |n base| < 2^20, and a longer a gives at
  // least |n| bits: the exact powers are all short.
  const double n_bits = std::fabs(t) * static_cast<double>(bit_length(a));
  if (a == 1 || n_bits <= static_cast<double>(precision_cap(result_bits(r)))) {
    const std::int64_t m = static_cast<std::int64_t>(n);
    return exact_pown(a, base, reciprocal ? -m : m, negative, r, i);
  }
  rounded_pown(a, base, n, reciprocal, negative, r, i, c);
}

QV_INTEGER(pown) {
  if (k == 0) return fill_row(1.0, r, i);
  if (x.kind == value_nan || std::isnan(k)) {
    return fill_row(is_one(x) ? 1.0 : nan_value(), r, i);
  }
  if (std::isinf(k)) return infinite_power(x, k > 0, r, i);
  whole_power(x, magnitude_of(k), k < 0, r, i, c);
}
