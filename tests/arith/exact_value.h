// Exact values of segment vectors, with MPFR, for the tests that check what
// a sum is worth rather than how it is laid out.
#ifndef QUORVSUM_TESTS_EXACT_VALUE_H
#define QUORVSUM_TESTS_EXACT_VALUE_H

#include <mpfr.h>

#include <cmath>

#include "arith_support.h"

// Wide enough for every bit of a vector whose segments span the whole
// double range and are scaled down by up to 2^(-52 * 20).
constexpr mpfr_prec_t exact_bits = 8000;

struct exact {
  mpfr_t v;
  exact() { mpfr_init2(v, exact_bits); mpfr_set_zero(v, 1); }
  ~exact() { mpfr_clear(v); }
  exact(const exact &) = delete;
  exact &operator=(const exact &) = delete;
};

// Sum of segment[i] * 2^(-L i) (with magnitudes when absolute), exactly.
inline void value_of(const vec &segments, int mant_length, bool absolute, exact &out) {
  exact term;
  mpfr_set_zero(out.v, 1);
  for (std::size_t i = 0; i < segments.size(); i++) {
    mpfr_set_d(term.v, absolute ? std::fabs(segments[i]) : segments[i], MPFR_RNDN);
    mpfr_mul_2si(term.v, term.v, -static_cast<long>(mant_length) * static_cast<long>(i), MPFR_RNDN);
    mpfr_add(out.v, out.v, term.v, MPFR_RNDN);
  }
}

#endif
