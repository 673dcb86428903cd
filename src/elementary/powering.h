// What the powers, roots and hyperbolic functions share: the odd part of
// an argument, the size of a power estimated from a logarithm in doubles
// (to settle overflow and underflow before any work), powers of floating
// numbers truncated at a precision, and approximations from a relative
// error bound.
#ifndef QUORVSUM_POWERING_H
#define QUORVSUM_POWERING_H

#include "elementary/approx.h"

// ln 2 and log2 e as doubles (the M_ names are not everywhere).
constexpr double ln2_in_double = 0.69314718055994530942;
constexpr double log2e_in_double = 1.44269504088896340736;

// |x| = a * 2^base with a odd, for a finite nonzero x.
void odd_part(const math_arg &x, big_int *a, std::int64_t *base);

// |a| * 2^base as a double, within 2^-52 of it relative (0 or Inf past
// the doubles' range).
double double_of(const big_int &a, std::int64_t base);

// Whether x is +1 exactly.
bool is_one(const math_arg &x);

// t * log2|x| for a finite nonzero x = a * 2^base (a != 0), within
// 2^-44 of it relative, or +-2^50 where it is larger; 0 where it is
// below 2^-1000.
double log2_times(const big_int &a, std::int64_t base, double t);

// Where a value 2^v lies, for v estimated as log2_times does: 1 when it
// is past the largest finite number (rounds to Inf), -1 when it is below
// half the smallest step of r's grid (rounds to +0), 0 between or near.
int power_range(double v, const result_rows &r);

// m * 2^e cut to at most p bits toward zero (m > 0): less than 2^-(p-1)
// off relative.
void truncate_to(big_int *m, std::int64_t *e, std::int64_t p);

// (m * 2^e)^n for m > 0 and n >= 1, m cut to p bits and every product
// to p + 2 (within 2 units), into *rm * 2^*re: never above the exact
// power, and below it by at most 3 n 2^-(p-1) relative (each of the at
// most 3n cut factors, counted with the powers the later squarings raise
// it to, is at least 1 - 2^-(p-1)).
void power_truncated(const big_int &m, std::int64_t e, const big_int &n, std::int64_t p,
                     big_int *rm, std::int64_t *re);

// *y from m * 2^e (m > 0), within 2^-rel * m * 2^e of the value, negated
// where negative: cut to rel + 8 bits, its error counted in units.
void set_relative(big_int m, std::int64_t e, std::int64_t rel, bool negative, approx *y);

// The whole double n (finite, n != 0) as |n| in a big integer.
big_int magnitude_of(double n);

// The row of a power x^t for t = +-Inf (C99): 1 for |x| = 1, else +Inf
// where |x| > 1 and t = +Inf or |x| < 1 and t = -Inf, +0 otherwise; NaN
// for a NaN x.
void infinite_power(const math_arg &x, bool positive, const result_rows &r, std::size_t i);

// *y from m * 2^e (m > 0) within err * 2^e of the value, negated where
// negative: both cut until the error fits in 32 bits.
void set_units(big_int m, std::int64_t e, const big_int &err, bool negative, approx *y);

// Row i of r as x^n (reciprocal: x^-n) for a whole n >= 1 and any x but
// NaN: IEEE's signs at zeros and infinities, exact powers rounded once,
// the rest by squaring (pown.cpp).
void whole_power(const math_arg &x, const big_int &n, bool reciprocal, const result_rows &r,
                 std::size_t i, math_context *c);

// Row i of r as the rounding of every value strictly between x and
// x + 2^t (above) or x - 2^t and x (below), x = a * 2^base > 0 negated
// where negative, when they all round alike; false where a rounding
// boundary lies between. For f(x) = x +- O(x^3) at tiny x, and the like,
// where an approximation could never settle a boundary at x itself.
bool round_beside(const big_int &a, std::int64_t base, bool above, std::int64_t t, bool negative,
                  const result_rows &r, std::size_t i, math_context *c);

#endif
