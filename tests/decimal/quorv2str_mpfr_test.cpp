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

TEST(Quorv2strMpfr, SumsWhoseCarriesAndBorrowsCrossManyWords) {
  // Terms up to about 1000 bits apart, where a small negative one borrows
  // through every 64-bit word of the sum, or many overlapping ones carry.
  const double big = std::ldexp(1.0, 900), tiny = std::ldexp(1.0, -100);
  const double ones = std::ldexp(1.0, 53) - 1;
  const struct {
    vec q;
    int mant_length;
  } cases[] = {
      {{big, -tiny}, 1},
      {{-big, tiny}, 1},
      {{big, -2 * big}, 1},
      {{big, -1, tiny}, 1},
      {{-big, 0, 0, 1, -tiny, tiny}, 1},
      {{ones, ones, ones, ones, ones, ones, ones, ones, ones, ones}, 1},
      {{-ones, ones, -ones, ones, -ones, ones, -ones, ones, -ones, ones}, 2},
      {{big, -ones, -ones, -ones, -ones, -tiny}, 3},
  };
  for (const auto &c : cases) {
    ASSERT_EQ(quorv2str(c.q, c.mant_length).text, expected_exact(c.q, c.mant_length))
        << bits_of(c.q);
    for (int digits : {1, 17, 40, 320})
      ASSERT_EQ(quorv2str(c.q, c.mant_length, digits).text,
                expected_rounded(c.q, c.mant_length, digits))
          << "digits " << digits << " q " << bits_of(c.q);
  }
}

// Long vectors whose rounded text rests on their leading segments, and
// the ways the rest can still matter: each case changes a normal-form
// vector so that a bound on the later segments decides the digits, or
// must not, and the whole vector is read after all.
struct leading_case {
  const char *name;
  void (*change)(random_source &g, vec &q, int mant_length);
};

const leading_case leading_cases[] = {
    {"normal form", [](random_source &, vec &, int) {}},
    {"negative", [](random_source &, vec &q, int) { for (double &x : q) x = -x; }},
    {"a large last segment", [](random_source &, vec &q, int) { q.back() = std::ldexp(1.0, 1000); }},
    {"a large segment past the leading ones",
     [](random_source &g, vec &q, int) {
       q[static_cast<std::size_t>(g.between(30, static_cast<int>(q.size()) - 1))] =
           std::ldexp(g.chance(50) ? 1.0 : -1.0, g.between(0, 1023));
     }},
    {"the first two segments cancel",
     [](random_source &, vec &q, int L) {
       q[0] = 1;
       q[1] = -std::ldexp(1.0, L);
     }},
    {"every leading segment cancels",
     [](random_source &, vec &q, int L) {
       for (std::size_t i = 0; i + 1 < 90 && i + 1 < q.size(); i += 2) {
         q[i] = 1;
         q[i + 1] = -std::ldexp(1.0, L);
       }
     }},
    {"zeros but the last", [](random_source &, vec &q, int) {
       for (double &x : q) x = 0;
       q.back() = 3;
     }},
    {"all zeros", [](random_source &, vec &q, int) { for (double &x : q) x = 0; }},
    {"subnormal later segments",
     [](random_source &g, vec &q, int) {
       for (std::size_t i = 30; i < q.size(); i++) q[i] = 4.9e-324 * g.between(-1000, 1000);
     }},
    {"NaN last", [](random_source &, vec &q, int) { q.back() = NAN; }},
    {"Inf last", [](random_source &, vec &q, int) { q.back() = -INFINITY; }},
    {"Inf and -Inf past the leading segments",
     [](random_source &, vec &q, int) {
       q[q.size() - 2] = INFINITY;
       q.back() = -INFINITY;
     }},
};

TEST(Quorv2strMpfr, LongVectorsFromTheirLeadingSegments) {
  random_source g(20270103);
  for (const leading_case &c : leading_cases) {
    for (int trial = 0; trial < 40; trial++) {
      const int mant_length = g.between(12, 53);
      vec q = random_canonical(g, mant_length, g.between(70, 400), -300, 300);
      c.change(g, q, mant_length);
      const int digits = digit_counts[g.between(0, 9)];
      ASSERT_EQ(quorv2str(q, mant_length, digits).text, expected_rounded(q, mant_length, digits))
          << c.name << " L " << mant_length << " digits " << digits << " q " << bits_of(q);
    }
  }
}

TEST(Quorv2strMpfr, LongVectorsOnADecimalTie) {
  // m + 1/2 in the leading segments is a tie at m's digits, which only
  // the sign of a last tiny segment, far past them, breaks.
  random_source g(20270104);
  for (int trial = 0; trial < 200; trial++) {
    const double m = static_cast<double>(g.bits(g.between(1, 40)) + 1);
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(m)).size());
    const int mant_length = g.between(20, 53);
    vec q(static_cast<std::size_t>(g.between(70, 300)), 0.0);
    q[0] = m;
    q[1] = 0.5 * std::ldexp(1.0, mant_length);
    q.back() = g.between(-1, 1);
    ASSERT_EQ(quorv2str(q, mant_length, digits).text, expected_rounded(q, mant_length, digits))
        << "L " << mant_length << " digits " << digits << " q " << bits_of(q);
  }
}

}  // namespace
