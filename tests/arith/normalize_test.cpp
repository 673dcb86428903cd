// Normalization: results of both normalizer revisions, its trace by level,
// and the NaN comparisons of the older-interface builds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "arith_support.h"

namespace {

// Feeds raw segment vectors to the normalizer through run_normalize and compares the resulting
// segments bit for bit and the trace byte for byte. Two build settings choose the expectations:
// earlier selects the older revision's results and texts, and nan_true the outcomes of a build
// where a comparison with NaN counts as true. A test that names neither in its checks must hold in
// each build. Most inputs are two or three segments of 22 bits, small enough to follow the borrows
// and carries by hand.
const bool earlier = QV_EARLIER_NORMALIZE;
const bool nan_true = QV_NAN_UNORDERED_TRUE;

bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// A row holds a name, L, the raw vector and the expected result. A fifth column is needed only
// where the earlier revision gives other bits; without it both revisions must meet the fourth.
TEST(Normalize, VectorsOfTheTable) {
  for (const auto &row : read_table("normalize.txt")) {
    SCOPED_TRACE(row[0]);
    const int mant_length = std::stoi(row[1]);
    const vec raw = parse_vector(row[2]);
    const std::string &expected = earlier && row.size() > 4 ? row[4] : row[3];
    // The display level selects the tracer type in with_tracer, so the silent and the listing
    // forms both run here. Tracing must not change a single bit of the result.
    for (int display : {0, 3}) {
      normalize_run run = run_normalize(raw, mant_length, display);
      EXPECT_EQ(bits_of(run.result), bits_of(parse_vector(expected))) << "display " << display;
      if (display == 0) {
        EXPECT_EQ(run.printed, "");
      }
    }
  }
}

// Segment 1 is -0.5 * 2^-1 under a positive sum, so 1 is added to its mantissa, giving 0.5. That
// is paid for in segment 0 at place -1 - 22 - 1 = -24: its own exponent, less L, less the exponent
// of segment 0. The mantissa 0.5 - 2^-24 is then below a half, so it is doubled and its exponent
// drops from 1 to 0.
TEST(Normalize, TraceOfTheWorkedExample) {
  const std::string z = "0.00000000000000000000";
  const std::string expected =
      "Sign recognised:1\n"
      "man(0):  0.50000000000000000000\nman(1):  -0.50000000000000000000\nman(2):  " + z + "\n"
      "exp(0):  1\nexp(1):  -1\nexp(2):  0\n" +
      std::string(earlier ? "Elojel korrigalas:\n" : "Elojel korrigalas (v1.2):\n") +
      "melyik szegmens:1\n"
      "mi volt a 1. mantissza:-0.50000000000000000000\n"
      "mi lett az 1. mantissza:0.50000000000000000000\n"
      "mi az elozo mantissza korrigálási helye:-0000000024\n"
      "decimálisan:0.00000005960464477539\n"
      "mi volt a 0. mantissza:0.50000000000000000000\n"
      "mi lett a 0. mantissza:0.49999994039535522461\n"
      "szint korrigálás a0. szegmensben fel\n"
      "mantissza(0):  0.99999988079071044922\nmantissza(1):  0.50000000000000000000\n"
      "mantissza(2):  " + z + "\n"
      "exponens(0):  0\nexponens(1):  -1\nexponens(2):  0\n"
      "man(0):  0.99999988079071044922\nman(1):  0.50000000000000000000\nman(2):  " + z + "\n"
      "exp(0):  0\nexp(1):  -1\nexp(2):  0\n"
      "\t2.iszam: " + z + "\n\t2.iszam hozzáadva az átvitelt: " + z + "\n"
      "\t2.iszam egészrésze: " + z + "\n\t2.iszam maradéka: " + z + "\n"
      "\t3.szam: " + z + "\n\t2.átvitel: " + z + "\n"
      "\t1.iszam: 1048576.00000000000000000000\n"
      "\t1.iszam hozzáadva az átvitelt: 1048576.00000000000000000000\n"
      "\t1.iszam egészrésze: 1048576.00000000000000000000\n"
      "\t1.iszam maradéka: " + z + "\n\t2.szam: " + z + "\n"
      "\t1.átvitel: 0.25000000000000000000\n"
      "\t0.iszam: 4194303.50000000000000000000\n"
      "\t0.iszam hozzáadva az átvitelt: 4194303.75000000000000000000\n"
      "\t0.iszam egészrésze: 4194303.00000000000000000000\n"
      "\t0.iszam maradéka: 0.75000000000000000000\n"
      "\t1.szam: 0.75000000000000000000\n"
      "\t0.átvitel: 0.99999976158142089844\n";
  // In the carry steps segment 1 is 0.25 * 2^22 = 1048576, a whole number, so it leaves no
  // remainder and carries 0.25. Segment 0 becomes 4194303.5 + 0.25, which splits into 4194303 and
  // the remainder 0.75 that goes to segment 1 of the result.
  EXPECT_EQ(run_normalize({1, -0.25, 0}, 22, 2).printed, expected);
}

TEST(Normalize, CorrectionPlaceIsTenDigitsWithSign) {
  const std::string printed = run_normalize({1, -0.25, 0}, 22, 1).printed;
  EXPECT_TRUE(contains(printed, "helye:-0000000024\n"));
  // Escaped bytes check the output's encoding independently of how this source is read. The plain
  // accented literals in the other tests must compile to the same bytes, or their comparisons
  // fail.
  EXPECT_TRUE(contains(printed, "korrig\xE1l\xE1si"));  // Windows-1250 bytes
}

// The -0.5 in segment 2 must borrow from a zero. With exponent 0 on both sides the ordinary place
// is 0 - 22 - 0 = -22, which the earlier revision prints; the later one has a separate case,
// marked #2, one place lower.
TEST(Normalize, ZeroPredecessorDiffersByRevision) {
  const std::string printed = run_normalize({1, 0, -0.5}, 22, 1).printed;
  if (earlier) {
    EXPECT_TRUE(contains(printed, "mi az elozo mantissza korrigálási helye:-0000000022\n"));
    EXPECT_FALSE(contains(printed, "#2"));
  } else {
    EXPECT_TRUE(contains(printed, "mi az elozo mantissza korrigálási helye#2:-0000000023\n"));
    // At f = 1 the predecessor is segment 0 again, the ordinary case.
    EXPECT_TRUE(contains(printed, "mi az elozo mantissza korrigálási helye:-0000000023\n"));
  }
}

// The last segment is -0.5 * 2^22. Raising its mantissa by 1 adds 2^22 there and costs 2^22 *
// 2^-22 = 1 in segment 1, which goes from 0 to -1, right on the limit where the revisions differ.
TEST(Normalize, MantissaOfExactlyMinusOneHalvedOnlyByTheEarlierRevision) {
  const std::string printed = run_normalize({0.5, 0, -0x1p21}, 22, 1).printed;
  EXPECT_EQ(contains(printed, "szint korrigálás a1. szegmensben le\n"), earlier);
  // -2 is halved once, to -1, by both.
  EXPECT_TRUE(contains(run_normalize({0.5, 0, -0x1p22}, 22, 1).printed,
                       "szint korrigálás a1. szegmensben le\n"));
}

struct level_case {
  int display;
  std::size_t lines;
};

// The steps are at levels 1 and 2. Higher levels add no line, and a negative level is as silent as
// 0.
TEST(Normalize, TraceVolumeByLevel) {
  // One segment: sign line, two decompositions, the listing, one carry step.
  const level_case cases[] = {{INT_MIN, 0}, {0, 0}, {1, 7}, {2, 13}, {3, 13}, {100, 13}};
  for (const level_case &c : cases)
    EXPECT_EQ(line_count(run_normalize({3}, 22, c.display).printed), c.lines) << c.display;
}

TEST(Normalize, AllZeroSumPrintsOnlyTheUnterminatedNotice) {
  // The third vector is not zero on entry. Moving its segment up one place scales it by 2^-22 to
  // 2^-1082, under the smallest subnormal 2^-1074, so it vanishes. Other lines may come before the
  // notice, which is why only the end of the text is compared.
  for (const vec &raw : {vec{0, -0.0, 0}, vec{}, vec{0, 0x1p-1060, 0}}) {
    const std::string printed = run_normalize(raw, 22, 1).printed;
    const std::string notice = "csak nullak vannak! visszatérés";
    ASSERT_GE(printed.size(), notice.size());
    EXPECT_EQ(printed.substr(printed.size() - notice.size()), notice);
    EXPECT_FALSE(contains(printed, "man("));
  }
  EXPECT_EQ(run_normalize({0, -0.0, 0}, 22, 1).printed, "csak nullak vannak! visszatérés");
}

TEST(Normalize, LeadingZeroRemovalIsReported) {
  // Dropping the leading zero moves 3 into segment 0 as 3 * 2^-22 = 0.75 * 2^-20. The result still
  // has count + 1 = 4 segments, filled with zeros.
  normalize_run run = run_normalize({0, 3, 0}, 22, 1);
  EXPECT_EQ(bits_of(run.result), bits_of({0.75 * 0x1p-20, 0, 0, 0}));
  EXPECT_EQ(run.printed.rfind("egy nulla a elejerol torolve és az exponensek javitva\nman(0)", 0), 0u);
  // Here the leading zero appears only during the sign correction: the borrow sits at place 21 -
  // 22 - 0 = -1 and takes 0.5 - 0.5 = 0. The (2) marks this later removal.
  const std::string second = run_normalize({0.5, -0.75 * 0x1p21}, 22, 1).printed;
  EXPECT_TRUE(contains(second, "(2)egy nulla a elejerol torolve és az exponensek javitva\nman(0)"));
  // A zero value spread over nonzero segments runs the whole carry propagation.
  EXPECT_FALSE(contains(run_normalize({0.5, -0x1p21}, 22, 1).printed, "csak nullak"));
}

TEST(Normalize, NaNPredecessorCountsAsZeroInOlderInterfaceBuilds) {
  const std::string printed = run_normalize({1, NAN, -0.5}, 22, 1).printed;
  // Both conditions are needed: the NaN must compare equal to zero, and the revision must have the
  // separate case for a zero predecessor.
  const bool zero_case = nan_true && !earlier;
  EXPECT_EQ(contains(printed, "helye#2:-0000000023\n"), zero_case);
  EXPECT_EQ(contains(printed, "helye:-0000000022\n"), !zero_case);
  // ... and a NaN mantissa is taken as above 1 there, so it is halved.
  EXPECT_EQ(contains(printed, "szint korrigálás a1. szegmensben le\n"), nan_true);
}

TEST(Normalize, NaNMantissaCountsAsPositiveInOlderInterfaceBuilds) {
  const std::string printed = run_normalize({-1, NAN}, 22, 1).printed;
  // Under a negative sum the positive segments are the ones to correct, so segment 1 is taken up
  // only if NaN > 0 counts as true.
  EXPECT_EQ(contains(printed, "melyik szegmens:1\n"), nan_true);
  EXPECT_TRUE(contains(run_normalize({-1, NAN}, 22, 2).printed, "Sign recognised:-1\n"));
}

}  // namespace
