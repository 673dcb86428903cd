// Decomposition of segments into frexp mantissas and exponents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith/sum.h"
#include "arith_support.h"

namespace {

// Each row satisfies segment = mantissa * 2^exponent with the mantissa's magnitude in [0.5, 1), as
// in -3.0 = -0.75 * 2^2. A zero keeps its sign and has exponent 0.
struct split_case {
  double segment, mantissa;
  int exponent;
};

TEST(Split, MantissaAndExponentOfEachSegment) {
  // The two subnormal rows require a full renormalization: denorm_min is 2^-1074 = 0.5 * 2^-1073,
  // and three times it is 0.75 * 2^-1072.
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
  // The results are copied out inside the lambda, so the checks after the call do not depend on
  // how long the returned pointers stay valid.
  host::call_record rec = in_call([&] {
    const double *m = split_mantissas(segments.data(), n);
    const int *e = split_exponents(segments.data(), n);
    mantissas.assign(m, m + n);
    exponents.assign(e, e + n);
  });
  ASSERT_FALSE(rec.failed);
  EXPECT_EQ(rec.printed, "");
  for (std::size_t i = 0; i < segments.size(); i++) {
    // Comparing bits rather than values is what tells the -0.0 row from the 0.0 row, since the two
    // compare equal as doubles.
    EXPECT_EQ(bits_of({mantissas[i]}), bits_of({cases[i].mantissa})) << "segment " << segments[i];
    EXPECT_EQ(exponents[i], cases[i].exponent) << "segment " << segments[i];
  }
  // The two result vectors stay; the exponent cell of split_mantissas is freed.
  EXPECT_EQ(rec.left_blocks, 2u);
}

TEST(Split, ListsEachElementWhereTheTracerLists) {
  const vec segments = {1.0, 0.75};
  const double mantissas[] = {0.5, 0.75};
  const int exponents[] = {1, 0};
  // Display 1 answers no to both lists_operand_exponents and lists_picture_decomposition, yet the
  // lines are expected. The two list functions therefore print for a listed tracer without asking
  // those questions themselves.
  host::call_record listed = in_call([&] {
    const listed_tracer t{1};
    list_mantissas(t, mantissas, 2);
    list_exponents(t, exponents, 2);
  });
  EXPECT_EQ(listed.printed,
            "man(0):  0.50000000000000000000\nman(1):  0.75000000000000000000\n"
            "exp(0):  1\nexp(1):  0\n");
  host::call_record silent = in_call([&] {
    list_mantissas(silent_tracer{}, mantissas, 2);
    list_exponents(silent_tracer{}, exponents, 2);
  });
  EXPECT_EQ(silent.printed, "");
}

TEST(Split, EmptyVectorListsNothing) {
  // Display 3 answers yes to every question of the tracer, so the silence here comes from the
  // count of 0 alone. The null input must not make the call fail either.
  host::call_record rec = in_call([] {
    const listed_tracer t{3};
    list_mantissas(t, split_mantissas(nullptr, 0), 0);
    list_exponents(t, split_exponents(nullptr, 0), 0);
  });
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(rec.printed, "");
}

// Which display levels list anything, and what each listed level lets
// through: raw addition's lines, the operands' exponents, a picture's
// decomposition, normalization's lines and its details.
struct level_case {
  int display;
  // lists is the expected answer of lists_anything. The five flags after it are compared only in
  // rows where lists is true.
  bool lists, raw, operands, picture, normalization, details;
};

TEST(Tracer, EachQuestionHasItsThreshold) {
  const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  // The thresholds are 1 for normalization, 2 for operands, picture and details, and 3 for raw
  // addition. The int extremes must answer like 0 and 3.
  const level_case cases[] = {
      {least, false, false, false, false, false, false},
      {-1, false, false, false, false, false, false},
      {0, false, false, false, false, false, false},
      {1, true, false, false, false, true, false},
      {2, true, false, true, true, true, true},
      {3, true, true, true, true, true, true},
      {most, true, true, true, true, true, true},
  };
  for (const level_case &c : cases) {
    EXPECT_EQ(lists_anything(c.display), c.lists) << "display " << c.display;
    // A listed_tracer is built here only for a display that lists something, so levels below 1
    // stop at this line.
    if (!c.lists) continue;
    const listed_tracer t{c.display};
    EXPECT_EQ(t.narrates_raw_addition(), c.raw) << "display " << c.display;
    EXPECT_EQ(t.lists_operand_exponents(), c.operands) << "display " << c.display;
    EXPECT_EQ(t.lists_picture_decomposition(), c.picture) << "display " << c.display;
    EXPECT_EQ(t.narrates_normalization(), c.normalization) << "display " << c.display;
    EXPECT_EQ(t.details_normalization(), c.details) << "display " << c.display;
  }
}

}  // namespace
