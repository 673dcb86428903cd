// Exact decimal values of Quorvin numbers, and Quorvin numbers nearest to
// decimal text. The conversions read and write blocks their caller took from
// the host, and work in memory of their own (bignum.h), which they release
// before they return, whether they finish or run out of memory.
#ifndef QUORVSUM_DECIMAL_H
#define QUORVSUM_DECIMAL_H

#include <cstddef>
#include <cstdint>

#include "decimal/bignum.h"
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

// How a conversion ended.
enum conversion { converted, too_long, out_of_memory };

// The most bits a segment of a number read from text holds: all of a
// double's.
enum { max_chunk_bits = 53 };

// Limits that keep the largest calls to about a second even where the
// limbs are 32-bit, as the work grows faster than the sizes: the longest
// exact text; the most significant digits; the most segments, and beyond
// free_segments of them digits times segments (a value close to a rounding
// boundary may need every segment at the digits' precision, which costs
// that product once the segments hold many more bits than the digits);
// and the most bits (mant_length * elem_count) of a number read from text.
enum {
  max_text = 500000,
  max_digits = 200000,
  max_segments = 1048576,
  free_segments = 16384,
  max_digit_work = 268435456,
  max_text_bits = 524288
};

// The texts, NUL-ended, into text, which has room bytes: at least what
// exact_text_room and rounded_text_room give. exact_text ends too_long
// when the exact form is longer than max_text, with *length a lower bound
// of its length.
std::size_t exact_text_room(const term *terms, std::size_t count);
conversion exact_text(const term *terms, std::size_t count, char *text, std::size_t room,
                      long long *length);
std::size_t rounded_text_room(int digits);
conversion rounded_text(const term *terms, std::size_t count, int digits, char *text);

// The decimal digits of x >= 0 ("0" for zero), without a NUL.
void decimal_digits(const big_int &x, big_vector<char> *digits);

// The last count (at most 19) decimal digits of c, zero-padded, at out.
void write_chunk(std::uint64_t c, char *out, int count);

// Decimal text as read: the value is +-[int_digits].[frac_digits] * 10^exponent.
enum { decimal_finite = 0, decimal_inf = 1, decimal_nan = 2 };
struct decimal_text {
  int kind;
  bool negative;
  const char *int_digits;
  std::size_t int_count;
  const char *frac_digits;
  std::size_t frac_count;
  std::int64_t exponent;  // saturated to +-4e18
};
bool parse_decimal(const char *text, std::size_t length, decimal_text *out);

// The 1-by-elem_count Quorvin number nearest to the text's value, into
// out; out_of_memory leaves out as it was.
conversion nearest_quorvin(const decimal_text &text, int mant_length, int elem_count,
                           double *out);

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

// 10^k and 5^k, k >= 0.
big_int power_of_ten(std::int64_t k);
big_int power_of_five(std::int64_t k);
// tens[i] = 10^(base * 2^i) for each i with base * 2^i < n: a run of n
// digits, halved again and again at these sizes, needs no other power.
void ten_powers(std::int64_t base, std::int64_t n, big_vector<big_int> *tens);

// x * y for x, y >= 0, in time linear in the longer where the other is
// short.
big_int product(const big_int &x, const big_int &y);

// out = the n limbs of x >= 0 from limb `from` up (fewer where x ends).
void limb_range(const big_int &x, std::size_t from, std::size_t n, big_int *out);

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
