// Exact decimal values of Quorvin numbers, and Quorvin numbers nearest to
// decimal text, on the exact core (exact/exact.h). The conversions read and
// write blocks their caller took from the host, and work in memory of their
// own (exact/bignum.h), which they release before they return, whether they
// finish or run out of memory.
#ifndef QUORVSUM_DECIMAL_H
#define QUORVSUM_DECIMAL_H

#include <cstddef>
#include <cstdint>

#include "exact/exact.h"
#include "gateway/shared/limits.h"

// log10(2), the double nearest it: the decimal digits of a number of b
// bits are about b * log10_2.
constexpr double log10_2 = 0.30102999566398120;

// The texts, NUL-ended, into text, which has room bytes: at least what
// exact_text_room and rounded_text_room give. exact_text ends too_long
// when the exact form is longer than max_text, with *length a lower bound
// of its length.
std::size_t exact_text_room(const term *terms, std::size_t count);
conversion exact_text(const term *terms, std::size_t count, char *text, std::size_t room,
                      long long *length);
std::size_t rounded_text_room(int digits);
// The bits below the value's top that a rounding to digits digits sums
// first; it sums more only where they leave the digits open.
std::int64_t rounding_window(int digits);
conversion rounded_text(const term *terms, std::size_t count, int digits, char *text);
// rounded_text of a value of which terms are the leading part: the rest,
// not given, is less than 2^rest_top in size. *decided is false, and
// text as it was, where these terms leave the digits open.
conversion rounded_text_leading(const term *terms, std::size_t count, std::int64_t rest_top,
                                int digits, char *text, bool *decided);
// The rounded text of the n segments at q (mant_length bits each) from
// their leading segments alone, where a bound on the others shows that
// they cannot change it: *decided is false where they might, or where a
// segment is not finite, and the caller then converts all the terms.
conversion leading_rounded_text(const double *q, std::size_t n, std::int64_t mant_length,
                                int digits, char *text, bool *decided);

// The shortest decimal that str2quorv(text, mant_length, elem_count)
// reads back as the value of terms (count of them) in that format: the
// value rounded to its nearest number of the format as str2quorv rounds,
// then the fewest significant digits that round to that number, and of
// those the nearest to it (ties to even), as %.*e writes them ("Inf" and
// "-Inf" past the range, "0e+00" for zero). text has
// shortest_text_room(mant_length * elem_count) bytes. too_long, with
// *length, where the exact value is longer than max_text characters.
std::size_t shortest_text_room(std::int64_t bits);
conversion shortest_text(const term *terms, std::size_t count, int mant_length,
                         std::int64_t elem_count, char *text, long long *length);
// The value rounded to places decimals after the point, ties to even, as
// C's %.*f writes it: [-]int[.frac], the sign kept where a negative value
// rounds to zero. text has fixed_text_room bytes; too_long as above.
std::size_t fixed_text_room(const term *terms, std::size_t count, int places);
conversion fixed_text(const term *terms, std::size_t count, int places, char *text,
                      long long *length);

// |value of terms| = *a * 2^*low with *a odd, and its sign, or false for
// zero; where the value has more than max_text fraction digits, -*low is
// more than max_text and *a is not set.
bool exact_value(const term *terms, std::size_t count, big_int *a, std::int64_t *low,
                 bool *negative);
// floor(n * 2^e) for n >= 0, and how the dropped part compares with one
// half (-1, 0, +1; *exact when it is zero).
void split_power_of_two(const big_int &n, std::int64_t e, big_int *q, int *half, bool *exact);
// floor(n / den) and how the remainder compares with half of den.
void split_quotient(const big_int &n, const big_int &den, big_int *q, int *half, bool *exact);
// d digits and the decimal exponent as %.*e writes them, NUL-ended, into
// text.
void e_form(bool negative, const char *digits, std::size_t d, std::int64_t e10, char *text);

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

// 10^k and 5^k, k >= 0.
big_int power_of_ten(std::int64_t k);
big_int power_of_five(std::int64_t k);
// fives[i] = 5^(base * 2^i) for each i with base * 2^i < n: a run of n
// digits, halved again and again at these sizes, needs no other power of
// ten, 10^k being 5^k * 2^k, a power of five and a shift (a third shorter
// to square, multiply or divide by than the power of ten).
void five_powers(std::int64_t base, std::int64_t n, big_vector<big_int> *fives);

#endif
