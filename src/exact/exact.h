// The exact core that the decimal conversions and the arithmetic build on:
// a Quorvin vector's segments as exact binary terms, their exact sums,
// products and quotients of big integers, and the nearest Quorvin form of
// a value given closely enough to round. Its work runs in memory of its own
// (bignum.h), released before it returns, whether it finishes or runs out
// of memory.
#ifndef QUORVSUM_EXACT_H
#define QUORVSUM_EXACT_H

#include <cstddef>
#include <cstdint>

#include "exact/bignum.h"
#include "platform/bits.h"

// One nonzero segment as an exact binary term: m * 2^p, m odd.
struct term {
  std::int64_t m, p;
};

// |m * 2^p| < 2^term_top(t); m is never 0.
static inline std::int64_t term_top(const term &t) {
  const std::uint64_t mag = t.m < 0 ? 0 - static_cast<std::uint64_t>(t.m) : t.m;
  return t.p + 64 - leading_zeros64(mag);
}

// What a vector's non-finite segments make of its value, by IEEE addition.
enum value_kind { value_finite, value_inf, value_minus_inf, value_nan };

// The nonzero segments of q (n of them, L bits each) as terms sorted by
// term_top, highest first, into terms (room for n); *count gets their
// number. Returns the kind; the terms are made only for a finite value.
value_kind make_terms(const double *q, std::size_t n, std::int64_t mant_length, term *terms,
                      std::size_t *count);

// The exact sum of terms[lo, hi) as a * 2^base (a = 0 and base = 0 when
// the range is empty).
void exact_sum(const term *terms, std::size_t lo, std::size_t hi, big_int *a, std::int64_t *base);

// The end of the cluster that starts at terms[from]: terms so far apart
// from the rest that nothing below can change the cluster's sign or low
// bits.
std::size_t cluster_end(const term *terms, std::size_t from, std::size_t count);

// The sign (-1, 0, 1) of the sum of terms[from, count): that of the first
// cluster not summing to zero, which the clusters below cannot outweigh.
int rest_sign(const term *terms, std::size_t from, std::size_t count);

// The least k with 2^k >= n (0 for n <= 1): the sum of n terms below 2^t
// lies below 2^(t + k).
std::int64_t ceil_log2(std::size_t n);

// x * 2^z, plus less than 2^z when sticky: a value to round, held in a
// big integer or, for short values, a fixed one.
template <typename integer>
struct scaled_as {
  integer x;
  std::int64_t z = 0;
  bool sticky = false;
};
typedef scaled_as<big_int> scaled;

// x / y for x, y > 0 as scaled, with at least bits + 2 bits in v->x: a
// quotient, x's bits beyond what it needs dropped into sticky first.
void scaled_quotient(const big_int &x, const big_int &y, std::int64_t bits, scaled *v);

// The nearest Quorvin form of -v (negative) or v: rounded to
// mant_length * elem_count bits below its leading bit, and no finer than
// the gradual-underflow grid, ties to even; elem_count chunks of
// mant_length bits at one scale, zero chunks +0, and +-Inf past the range.
// Written to out[0], out[stride], ... Where v is sticky, 2^v.z must lie
// below that grid; a fixed v needs room for mant_length * elem_count + 2
// bits. Made for big_int and both fixed_int sizes. fill_form writes
// [first 0 ... 0] the same way.
template <typename integer>
void nearest_form(const scaled_as<integer> &v, bool negative, int mant_length, int elem_count,
                  double *out, std::size_t stride);
void fill_form(double first, int elem_count, double *out, std::size_t stride);

// width (at most 64) bits of x >= 0 from bit pos up.
// Made for big_int and both fixed_int sizes.
template <typename integer>
std::uint64_t bit_field(const integer &x, std::uint64_t pos, int width);

// x * y for x, y >= 0, in time linear in the longer where the other is
// short.
big_int product(const big_int &x, const big_int &y);

// out = the n limbs of x >= 0 from limb `from` up (fewer where x ends).
void limb_range(const big_int &x, std::size_t from, std::size_t n, big_int *out);

// q = floor(x / y) and r = x - q * y, for x >= 0 and y > 0, by long
// division: time grows with the quotient's length times y's. Faster than
// Boost's own division, which it leaves short divisors to.
void long_divide(const big_int &x, const big_int &y, big_int *q, big_int *r);

// q = floor(x / y) and r = x - q * y, for x >= 0 and y > 0, in about the
// time of a few multiplications of x's length.
void divide(const big_int &x, const big_int &y, big_int *q, big_int *r);

// A divisor made ready for many divisions whose quotients have at most
// quotient_bits bits (longer ones still come out right, only slower): its
// reciprocal is worked out once.
struct divisor {
  big_int y, reciprocal;
  std::int64_t t, sigma;
};
void prepare_divisor(const big_int &y, std::int64_t quotient_bits, divisor *d);
void divide(const big_int &x, const divisor &d, big_int *q, big_int *r);

#endif
