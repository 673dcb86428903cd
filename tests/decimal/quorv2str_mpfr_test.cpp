// quorv2str against MPFR's exact conversion, on random vectors of any
// doubles: normal form or not, negative and subnormal segments, segments
// far apart; the exact form and the rounded one.
#include <gtest/gtest.h>

#include <cmath>

#include "decimal_support.h"
#include "mpfr_reference.h"
#include "random_quorvin.h"

namespace {

const int digit_counts[] = {1, 2, 3, 5, 8, 15, 16, 17, 18, 25, 40, 100, 700};

struct vector_kind {
  const char *name;
  int lo, hi;  // segment exponents
  int max_length;  // largest mant_length drawn
};

const vector_kind kinds[] = {
    {"ordinary", -30, 30, 60},
    {"wide exponents", -1074, 1024, 60},
    {"subnormal", -1074, -1000, 53},
    {"far apart", -200, 200, 3000},
};

TEST(Quorv2strMpfr, RandomVectorsExactly) {
  random_source g(20261224);
  for (const vector_kind &k : kinds) {
    for (int trial = 0; trial < 400; trial++) {
      const int mant_length = g.between(1, k.max_length);
      const vec q = random_segments(g, g.between(1, 10), k.lo, k.hi);
      const text_outcome r = quorv2str(q, mant_length);
      ASSERT_FALSE(r.failed) << k.name << " L " << mant_length << " q " << bits_of(q) << ": " << r.error;
      ASSERT_EQ(r.text, expected_exact(q, mant_length)) << k.name << " L " << mant_length << " q " << bits_of(q);
      ASSERT_EQ(r.blocks_kept, 0u);
    }
  }
}

TEST(Quorv2strMpfr, RandomVectorsRounded) {
  random_source g(20261225);
  for (const vector_kind &k : kinds) {
    for (int trial = 0; trial < 400; trial++) {
      const int mant_length = g.between(1, k.max_length);
      const vec q = random_segments(g, g.between(1, 10), k.lo, k.hi);
      const int digits = digit_counts[g.between(0, 12)];
      const text_outcome r = quorv2str(q, mant_length, digits);
      ASSERT_FALSE(r.failed) << r.error;
      ASSERT_EQ(r.text, expected_rounded(q, mant_length, digits))
          << k.name << " L " << mant_length << " digits " << digits << " q " << bits_of(q);
    }
  }
}

TEST(Quorv2strMpfr, DecimalTiesGoToEven) {
  // m + 1/2 with m of d digits is a tie at d digits; m + 1/2 +- 2^-k is
  // just off it. Likewise m * 10^j + 5 * 10^(j-1) in two segments.
  random_source g(20261226);
  for (int trial = 0; trial < 2000; trial++) {
    const double m = static_cast<double>(g.bits(g.between(1, 40)) + 1);
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(m)).size());
    const int off = g.between(0, 2);
    const int mant_length = g.between(1, 53);
    vec q = {m, 0.5 * std::ldexp(1.0, mant_length)};
    if (off == 1) q.push_back(1);
    if (off == 2) q.push_back(-1);
    if (g.chance(50)) for (double &x : q) x = -x;
    const text_outcome r = quorv2str(q, mant_length, digits);
    ASSERT_FALSE(r.failed) << r.error;
    ASSERT_EQ(r.text, expected_rounded(q, mant_length, digits))
        << "L " << mant_length << " digits " << digits << " q " << bits_of(q);
  }
}

TEST(Quorv2strMpfr, LongVectorsWithDigits) {
  // Many segments, each form; the exact form of 300 segments of 53 bits
  // is about 16,000 digits.
  random_source g(20261227);
  for (int trial = 0; trial < 20; trial++) {
    const vec q = random_segments(g, 300, -60, 60);
    const int mant_length = g.between(40, 53);
    ASSERT_EQ(quorv2str(q, mant_length).text, expected_exact(q, mant_length)) << bits_of(q);
    for (int digits : {17, 1000, 20000}) {
      ASSERT_EQ(quorv2str(q, mant_length, digits).text, expected_rounded(q, mant_length, digits))
          << "digits " << digits << " q " << bits_of(q);
    }
  }
}

}  // namespace
