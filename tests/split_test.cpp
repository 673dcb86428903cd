// Decomposition of segments into frexp mantissas and exponents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith/quorvin.h"
#include "arith_support.h"

namespace {

// Checks that split_mantissas and split_exponents take a segment apart as mantissa * 2^exponent,
// what they print at each level, and how lower_level counts down. The calls run inside in_call,
// whose record holds the printed text, any failure and the blocks left behind.
struct split_case {
  double segment, mantissa;
  int exponent;
};

TEST(Split, MantissaAndExponentOfEachSegment) {
  // The smallest denormal is 2^-1074 = 0.5 * 2^-1073, so exponents go below those of normal
  // doubles. Zeros have exponent 0 and keep their sign.
  const split_case cases[] = {
      {1.0, 0.5, 1},
      {0.75, 0.75, 0},
      {-3.0, -0.75, 2},
      {std::ldexp(1.0, 30), 0.5, 31},
      {std::numeric_limits<double>::denorm_min(), 0.5, -1073},
      {3 * std::numeric_limits<double>::denorm_min(), 0.75, -1072},
      {0.0, 0.0, 0},
      {-0.0, -0.0, 0},
  };
  vec segments;
  for (const split_case &c : cases) segments.push_back(c.segment);
  const int n = static_cast<int>(segments.size());
  vec mantissas(segments.size());
  std::vector<int> exponents(segments.size());
  host::call_record rec = in_call([&] {
    const double *m = split_mantissas(segments.data(), n, 0);
    const int *e = split_exponents(segments.data(), n, 0);
    // Copied inside the call, so the checks below do not depend on how long the returned blocks
    // live.
    mantissas.assign(m, m + n);
    exponents.assign(e, e + n);
  });
  ASSERT_FALSE(rec.failed);
  EXPECT_EQ(rec.printed, "");
  for (std::size_t i = 0; i < segments.size(); i++) {
    // Compared as bits because == takes 0.0 and -0.0 as equal.
    EXPECT_EQ(bits_of({mantissas[i]}), bits_of({cases[i].mantissa})) << "segment " << segments[i];
    EXPECT_EQ(exponents[i], cases[i].exponent) << "segment " << segments[i];
  }
  // The two result vectors stay; the exponent cell of split_mantissas is freed.
  EXPECT_EQ(rec.left_blocks, 2u);
}

struct listing_case {
  int level;
  const char *mantissa_lines, *exponent_lines;
};

TEST(Split, ListsEachElementWhenLevelIsPositive) {
  // The level only switches the list on or off: 5 prints the same as 1, and 0 or less prints
  // nothing.
  const listing_case cases[] = {
      {1, "man(0):  0.50000000000000000000\nman(1):  0.75000000000000000000\n",
       "exp(0):  1\nexp(1):  0\n"},
      {5, "man(0):  0.50000000000000000000\nman(1):  0.75000000000000000000\n",
       "exp(0):  1\nexp(1):  0\n"},
      {0, "", ""},
      {-1, "", ""},
      {std::numeric_limits<int>::min(), "", ""},
  };
  const vec segments = {1.0, 0.75};
  for (const listing_case &c : cases) {
    // A call each, so that each record holds the lines of one function.
    host::call_record m = in_call([&] { split_mantissas(segments.data(), 2, c.level); });
    host::call_record e = in_call([&] { split_exponents(segments.data(), 2, c.level); });
    EXPECT_EQ(m.printed, c.mantissa_lines) << "level " << c.level;
    EXPECT_EQ(e.printed, c.exponent_lines) << "level " << c.level;
  }
}

TEST(Split, EmptyVectorPrintsNothing) {
  // With no elements the null pointer must not be read, even at a level that lists.
  host::call_record rec = in_call([] {
    split_mantissas(nullptr, 0, 3);
    split_exponents(nullptr, 0, 3);
  });
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(rec.printed, "");
}

// The level drops by one but stops at 0. Subtracting first would overflow for the smallest int.
TEST(Split, LoweredLevelNeverOverflows) {
  EXPECT_EQ(lower_level(std::numeric_limits<int>::min()), 0);
  EXPECT_EQ(lower_level(0), 0);
  EXPECT_EQ(lower_level(1), 0);
  EXPECT_EQ(lower_level(3), 2);
  EXPECT_EQ(lower_level(std::numeric_limits<int>::max()), std::numeric_limits<int>::max() - 1);
}

}  // namespace
