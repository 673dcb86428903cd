// The independent reference of the decimal tests: MPFR, with its exponent
// range opened wide, works out what each call must return.
#ifndef QUORVSUM_TESTS_MPFR_REFERENCE_H
#define QUORVSUM_TESTS_MPFR_REFERENCE_H

#include <mpfr.h>

#include <functional>
#include <string>

#include "../arith/arith_support.h"

// An MPFR number of the given precision, freed on scope exit.
struct big_float {
  mpfr_t v;
  explicit big_float(mpfr_prec_t bits);
  ~big_float();
  big_float(const big_float &) = delete;
  big_float &operator=(const big_float &) = delete;
};

// What IEEE addition makes of q's non-finite segments: "NaN", "Inf",
// "-Inf", or empty when every segment is finite.
std::string non_finite_text(const vec &q);

// Bits needed to hold sum q[i] * 2^(-L i) exactly (finite q).
long long exact_bits(const vec &q, long long mant_length);

// That sum, exactly, into out (whose precision it sets).
void exact_value(const vec &q, long long mant_length, big_float &out);

// Whether MPFR can hold that sum: at most max_bits wide, and no term below
// its exponent range, which with a 32-bit long ends at 2^(-2^30).
bool within_reference(const vec &q, long long mant_length, long long max_bits);

// Whether two vectors agree bit for bit (NaNs of any payload agree).
bool same_bits(const vec &a, const vec &b);

// Segments in hex floats, "[ 0x1p+0 -0x1.8p-3 ]", as a finding reports them.
std::string hex_row(const vec &q);

// The exact decimal of x, as quorv2str prints it: [-]int[.frac], "0" for
// zero; and the %.*e form with digits significant digits.
std::string exact_decimal(const big_float &x);
std::string rounded_decimal(const big_float &x, int digits);

// What quorv2str must return for q, from the exact sum (finite or not).
std::string expected_exact(const vec &q, long long mant_length);
std::string expected_rounded(const vec &q, long long mant_length, int digits);

// The 1-by-elem_count Quorvin number nearest to the decimal s (MPFR's
// syntax, finite), cut into segments as str2quorv cuts it.
vec expected_nearest(const std::string &s, int mant_length, int elem_count);

// The same cut of a value already held exactly in x ([NaN 0 ... 0] for a
// NaN).
vec segments_of(const big_float &x, int mant_length, int elem_count);

// The Quorvin number nearest to a result that op works out: op writes it
// into its argument (mant_length * elem_count bits) rounded to nearest,
// and returns MPFR's ternary value. Rounded once more, without a second
// rounding error, to the gradual-underflow grid 2^(L - 1074 - L N), and cut
// as str2quorv cuts it: the rounding every function that makes a number
// does.
vec nearest_result(int mant_length, int elem_count, const std::function<int(mpfr_ptr)> &op);

#endif
