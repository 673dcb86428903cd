// Round trips, for segment lengths 1, 7, 22, 52 and 53: a canonical number
// survives quorv2str then str2quorv bit for bit, and str2quorv of a decimal
// is the nearest Quorvin number, whose exact value quorv2str then writes.
#include <gtest/gtest.h>

#include <cmath>

#include "decimal_support.h"
#include "mpfr_reference.h"
#include "random_quorvin.h"

namespace {

const int lengths[] = {1, 7, 22, 52, 53};

// Segment counts: short ones mostly, now and then a long one.
int draw_count(random_source &g, int mant_length) {
  return g.chance(10) ? g.between(20, 2000 / mant_length + 20) : g.between(1, 6);
}

TEST(RoundTrip, CanonicalNumbersSurviveTheirExactText) {
  random_source g(20261228);
  for (int mant_length : lengths) {
    for (int trial = 0; trial < 1000; trial++) {
      const int n = draw_count(g, mant_length);
      // Mostly within the normal range; a tenth below it.
      const vec q = g.chance(10) ? random_canonical(g, mant_length, n, -1200, mant_length - 1075)
                                 : random_canonical(g, mant_length, n, mant_length - 1074, 1024);
      const text_outcome text = quorv2str(q, mant_length);
      ASSERT_FALSE(text.failed) << text.error;
      ASSERT_EQ(text.text, expected_exact(q, mant_length)) << "L " << mant_length << " q " << bits_of(q);
      const quorv_outcome back = str2quorv(text.text, mant_length, n);
      ASSERT_FALSE(back.failed) << back.error;
      ASSERT_TRUE(same_bits(back.values, q))
          << "L " << mant_length << " text " << text.text << "\nq    " << bits_of(q)
          << "\nback " << bits_of(back.values);
    }
  }
}

TEST(RoundTrip, DecimalsGiveTheNearestNumber) {
  random_source g(20261229);
  for (int mant_length : lengths) {
    for (int trial = 0; trial < 1000; trial++) {
      const int n = draw_count(g, mant_length);
      // Exponents mostly inside the double range, some beyond either end.
      const std::string s = g.chance(85) ? random_decimal(g, 40, -300, 300)
                                         : random_decimal(g, 30, -360, 360);
      const quorv_outcome q = str2quorv(s, mant_length, n);
      ASSERT_FALSE(q.failed) << s << ": " << q.error;
      const vec want = expected_nearest(s, mant_length, n);
      ASSERT_TRUE(same_bits(q.values, want))
          << "L " << mant_length << " N " << n << " s " << s << "\ngot  " << bits_of(q.values)
          << "\nwant " << bits_of(want);
      const text_outcome text = quorv2str(q.values, mant_length);
      ASSERT_FALSE(text.failed) << text.error;
      ASSERT_EQ(text.text, expected_exact(want, mant_length)) << "s " << s;
    }
  }
}

TEST(RoundTrip, DigitsFormReadsBackToTheSameDouble) {
  // 17 significant digits pin a double: str2quorv(quorv2str(q, 53, 17), 53, 1)
  // is q for every finite double q.
  random_source g(20261230);
  for (int trial = 0; trial < 3000; trial++) {
    const vec q = random_segments(g, 1, -1074, 1023);
    const text_outcome text = quorv2str(q, 53, 17);
    ASSERT_FALSE(text.failed) << text.error;
    const quorv_outcome back = str2quorv(text.text, 53, 1);
    ASSERT_FALSE(back.failed) << back.error;
    const double want = q[0] == 0 ? 0.0 : q[0];  // -0 reads back as +0
    ASSERT_TRUE(same_bits(back.values, {want})) << text.text << " " << bits_of(q);
  }
}

}  // namespace
