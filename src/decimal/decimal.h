// Exact decimal values of Quorvin numbers, and Quorvin numbers nearest to
// decimal text. Every block comes from the host (mxCalloc), so a call that
// ends early, by an error or for want of memory, leaves nothing behind.
#ifndef QUORVSUM_DECIMAL_H
#define QUORVSUM_DECIMAL_H

#include <cstddef>
#include <cstdint>

#include "decimal/bignum.h"

// One nonzero segment as an exact binary term: m * 2^p, m odd.
struct term {
  std::int64_t m, p;
};

// |m * 2^p| < 2^term_top(t).
std::int64_t term_top(const term &t);

// What a vector's non-finite segments make of its value, by IEEE addition.
enum value_kind { value_finite, value_inf, value_minus_inf, value_nan };

// The nonzero segments of q (n of them, L bits each) as terms sorted by
// term_top, highest first, in a block of the call; *count gets their
// number. Returns the kind; the terms are made only for a finite value.
value_kind make_terms(const double *q, std::size_t n, std::int64_t mant_length, term **terms,
                      std::size_t *count);

// The exact sum of terms[lo, hi) as a * 2^base (a = 0 and base = 0 when
// the range is empty).
void exact_sum(const term *terms, std::size_t lo, std::size_t hi, big_int *a, std::int64_t *base);

// The end of the cluster that starts at terms[from]: terms so far apart
// from the rest that nothing below can change the cluster's sign or low
// bits.
std::size_t cluster_end(const term *terms, std::size_t from, std::size_t count);

// Text blocks of the call. exact_text returns null when the exact form is
// longer than max_text, with *length a lower bound of its length.
enum { max_text = 1000000, max_digits = 1000000 };
char *exact_text(const term *terms, std::size_t count, long long *length);
char *rounded_text(const term *terms, std::size_t count, int digits);

// The decimal digits of x >= 0 into a new block of the call, NUL-ended,
// *length digits ("0" for zero).
char *decimal_digits(const big_int &x, std::size_t *length);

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

// The 1-by-elem_count Quorvin number nearest to the text's value, into out.
void nearest_quorvin(const decimal_text &text, int mant_length, int elem_count, double *out);

// width (at most 64) bits of x >= 0 from bit pos up.
std::uint64_t bit_field(const big_int &x, std::uint64_t pos, int width);

// 10^k and 5^k, k >= 0.
big_int power_of_ten(std::int64_t k);
big_int power_of_five(std::int64_t k);

#endif
