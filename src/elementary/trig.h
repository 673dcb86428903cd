// The parts the trigonometric functions share: positive values known to a
// relative error, the reduction of an argument by multiples of pi/2, and
// the cores (sin and cos of a reduced argument, atan of at most one, the
// angle of a point).
#ifndef QUORVSUM_TRIG_H
#define QUORVSUM_TRIG_H

#include "elementary/approx.h"
#include "elementary/fixed.h"

// m * 2^e > 0 within a relative error of err * 2^-w, w the working bits of
// the computation it belongs to; m has w bits once normalized. Errors of
// operations add up: each adds a unit or two for its truncation and one
// for the product of two small errors (all below 2^-w/2 by the guard bits
// of trig_bits).
struct trig_value {
  big_int m;
  std::int64_t e = 0;
  std::uint64_t err = 0;
};

// The working bits for a result within 2^-prec: the error bounds come to
// some thousands of units at most (about 10n for series of n terms, and
// n < prec), below the 2^(bits of prec + 8) the guard bits leave room for.
static inline std::int64_t trig_bits(std::int64_t prec) {
  return prec + bit_length(big_int(prec)) + 10;
}

// v with a mantissa of exactly w bits (2 units more error if cut).
void normalize(trig_value *v, std::int64_t w);
// |a| * 2^base (a != 0), normalized.
trig_value exact_value(const big_int &a, std::int64_t base, std::int64_t w);
// a * b and a / b, normalized.
trig_value product(const trig_value &a, const trig_value &b, std::int64_t w);
trig_value quotient(const trig_value &a, const trig_value &b, std::int64_t w);
// Whether a > b (both normalized).
bool greater(const trig_value &a, const trig_value &b);
// v * 2^w, cut to a whole number.
big_int fixed_part(const trig_value &v, std::int64_t w);
// f * t >> shift for f, t >= 0, t < 2^(shift + 1), within half a unit
// more than the cut: t cut to 2 bits more than f has first.
big_int short_product(const big_int &f, const big_int &t, std::uint64_t shift);

// *block + (-1)^size p[size] a 2^-w: the later blocks of a concurrent
// series (Smith's), a, joined on by Horner's rule; nothing for a = 0.
void join_blocks(const big_int *p, std::uint64_t size, const big_int &a, std::int64_t w,
                 big_int *block);
// y as +-v.
void to_approx(const trig_value &v, bool negative, std::int64_t w, approx *y);

// The powers p[i] = t^i 2^w, i <= k, of t = T 2^(2 top - w) < 2^-4, top <=
// -2, for a series of n terms summed in blocks of at most k (about the
// root of n, 2 to 16; p has room for 17): p[1] is T cut, within a unit,
// and each further power one product cut once more, within 1.2 units (an
// earlier error times t, and t's). Returns k.
std::uint64_t series_powers(const big_int &t, std::int64_t top, std::int64_t w, std::uint64_t n,
                            big_int *p);

// x = k pi/2 + r for x = a * 2^base > 0: |r| <= pi/4 (a little more where k
// rounds up), r's sign, and k mod 4.
struct reduced {
  trig_value r;
  bool negative;
  unsigned quadrant;
};
void reduce_half_pi(const big_int &a, std::int64_t base, std::int64_t w, math_context *c,
                    reduced *out);

// sin r (unless sn is null) and cos r for 0 < r <= pi/4 + a little, r's
// own error included.
void sin_cos_core(const trig_value &r, std::int64_t w, trig_value *sn, trig_value *cs);

// The angle of the point (x, y), x, y > 0, in (0, pi/2); of (-x, y) in
// (pi/2, pi) where x_negative.
trig_value angle_core(const trig_value &y, const trig_value &x, bool x_negative, std::int64_t w,
                      math_context *c);

// Row i of r as +-num * pi / 2^den_log2.
void pi_multiple_row(unsigned num, unsigned den_log2, bool negative, const result_rows &r,
                     std::size_t i, math_context *c);

#endif
