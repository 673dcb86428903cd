// Raw addition: alignment by leading exponents, lengths and the trace.
#include <gtest/gtest.h>

#include <climits>

#include "arith_support.h"

namespace {

// Adds pairs of segment vectors with run_raw_add and checks the raw sum, its length, its trace and
// the number of blocks it leaves behind. An addition first looks for an operand that is zero
// throughout and takes a shortcut if there is one; otherwise it compares leading exponents, shifts
// the smaller operand by whole segments and adds without carrying. The table rows give name, L,
// both operands, length and sum, and are run silent and traced, since the trace must not alter the
// result.
TEST(RawAdd, VectorsOfTheTable) {
  for (const auto &row : read_table("raw_add.txt")) {
    SCOPED_TRACE(row[0]);
    const int mant_length = std::stoi(row[1]);
    const vec a = parse_vector(row[2]), b = parse_vector(row[3]);
    for (int display : {0, 3}) {
      raw_add_run run = run_raw_add(a, b, mant_length, display);
      EXPECT_EQ(run.result_len, std::stoi(row[4]));
      EXPECT_EQ(bits_of(run.sum), bits_of(parse_vector(row[5]))) << "display " << display;
      if (display == 0) {
        EXPECT_EQ(run.printed, "");
      }
    }
  }
}

// The leading exponents 1 and 0 differ by 1, less than L = 22, so the shift is 1 / 22 = 0 segments
// and segment 0 becomes 1.5 + 0.75 = 2.25. The sum is left raw, and two segments on each side give
// three in the result.
TEST(RawAdd, TraceOfTheOverlapCase) {
  raw_add_run run = run_raw_add({1.5, 0.25}, {0.75, 0}, 22, 3);
  EXPECT_EQ(run.printed,
            "------összeadás-------\n\n"
            "van aban nem nulla:1\n"
            "van bben nem nulla:1\n"
            "van aban nem nulla:2\n"
            "egyik se tiszta nulla\n"
            "exp(0):  1\nexp(1):  -1\n"
            "exp(0):  0\nexp(1):  0\n"
            "a nagyobb egyenlo\"\n"
            "exponensek különbsége:1\n"
            "exponensek különbségének moduloja numberrel:1 (mant_length:22)\n"
            "exponensek különbségének egészrésze:0 (mant_length:22)\n"
            "nagyobb 0. része:\t1.50000000000000000000\n"
            "nagyobb 1. része:\t0.25000000000000000000\n"
            "nagyobb 2. része:\t0.00000000000000000000\n"
            "kisebb 0. része:\t0.75000000000000000000\n"
            "kisebb 1. része:\t0.00000000000000000000\n"
            "kisebb 2. része:\t0.00000000000000000000\n"
            "eredmény 0. része:\t2.25000000000000000000\n"
            "eredmény 1. része:\t0.25000000000000000000\n"
            "eredmény 2. része:\t0.00000000000000000000\n");
}

// The exponents 1 and -9 differ by 10, which is 2 segments of 4 bits with 2 bits over. The smaller
// operand therefore starts at segment 2, past the end of the larger, and 2^-10 is stored there as
// 2^-10 * 2^(4 * 2) = 0.25.
TEST(RawAdd, TraceOfTheNoOverlapCase) {
  raw_add_run run = run_raw_add({1, 0}, {0x1p-10, 0}, 4, 3);
  EXPECT_EQ(run.printed,
            "------összeadás-------\n\n"
            "van aban nem nulla:1\n"
            "van bben nem nulla:1\n"
            "egyik se tiszta nulla\n"
            "exp(0):  1\nexp(1):  0\n"
            "exp(0):  -9\nexp(1):  0\n"
            "a nagyobb egyenlo\"\n"
            "exponensek különbsége:10\n"
            "exponensek különbségének moduloja numberrel:2 (mant_length:4)\n"
            "exponensek különbségének egészrésze:2 (mant_length:4)\n"
            "nagyobb 0. része:\t1.00000000000000000000\n"
            "nagyobb 1. része:\t0.00000000000000000000\n"
            "2.számú kivétel: nincs összeadandó\n"
            "nagyobb 2. része:\t0.25000000000000000000\n"
            "nagyobb 3. része:\t0.00000000000000000000\n");
}

// A zero operand must be zero in every segment, and -0.0 counts as zero. When both are zero the
// branch for a is taken.
TEST(RawAdd, TraceOfTheZeroShortcut) {
  const std::string head = "------összeadás-------\n\nvalamelyik is tiszta nulla\n";
  EXPECT_EQ(run_raw_add({0, 0}, {-0.0, 0}, 22, 3).printed, head + "a nulla\n");
  // The number after the colon counts the nonzero segments found so far and is not a position: {0,
  // 2} prints 1 although its nonzero segment is the second.
  EXPECT_EQ(run_raw_add({0, 0}, {0, 2}, 22, 3).printed,
            "------összeadás-------\n\nvan bben nem nulla:1\nvalamelyik is tiszta nulla\na nulla\n");
  EXPECT_EQ(run_raw_add({0, 2}, {0, 0}, 22, 3).printed,
            "------összeadás-------\n\nvan aban nem nulla:1\nvalamelyik is tiszta nulla\nb nulla\n");
}

// Only the exponent of segment 0 decides. In the first pair a leading 0 has exponent 0 against 1,
// so b is larger; in the second -8 has exponent 4 against 1, so a is larger although its value is
// smaller.
TEST(RawAdd, ChoosesTheLargerByExponent) {
  EXPECT_NE(run_raw_add({0, 1, 0}, {1, 0, 0}, 22, 3).printed.find("b nagyobb\n"), std::string::npos);
  EXPECT_NE(run_raw_add({-8, 0}, {1, 0}, 22, 3).printed.find("a nagyobb egyenlo\"\n"),
            std::string::npos);
}

struct volume_case {
  int display;
  std::size_t lines;  // for two nonzero operands of two segments, overlapping
};

// Level 2 gives just the four exponent lines of the two operands, and level 3 adds the other 19.
// Unlike normalization, the addition prints nothing at level 1.
TEST(RawAdd, TraceVolumeByLevel) {
  const volume_case cases[] = {
      {INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 4}, {3, 23}, {4, 23}, {INT_MAX, 23},
  };
  for (const volume_case &c : cases) {
    raw_add_run run = run_raw_add({1.5, 0.25}, {0.75, 0}, 22, c.display);
    EXPECT_EQ(line_count(run.printed), c.lines) << "display " << c.display;
  }
  // The zero shortcut takes no exponents, so level 2 stays silent there.
  EXPECT_EQ(run_raw_add({0, 0}, {1, 0}, 22, 2).printed, "");
}

TEST(RawAdd, TraceTextsAreWindows1250Bytes) {
  const std::string printed = run_raw_add({1, 0}, {0x1p-10, 0}, 4, 3).printed;
  // Searching backwards from position 0 can match only at the start, so this is a test of the
  // prefix.
  EXPECT_EQ(printed.rfind("------\xF6sszead\xE1s-------\n\n", 0), 0u);
  EXPECT_NE(printed.find("exponensek k\xFCl\xF6nbs\xE9ge:10\n"), std::string::npos);
  EXPECT_NE(printed.find("nagyobb 0. r\xE9sze:"), std::string::npos);
}

TEST(RawAdd, BlocksLeftToTheHost) {
  // A traced sum keeps its result and both exponent vectors; a silent one
  // only its result. The shifted addend the trace lists needs no block.
  EXPECT_EQ(run_raw_add({1.5, 0.25}, {0.75, 0}, 22, 3).left_blocks, 3u);
  EXPECT_EQ(run_raw_add({1, 0}, {0x1p-10, 0}, 4, 3).left_blocks, 3u);
  // The zero shortcut returns before exponents are taken, so even a traced sum leaves only its
  // result.
  EXPECT_EQ(run_raw_add({0, 0}, {1, 0}, 22, 3).left_blocks, 1u);
  EXPECT_EQ(run_raw_add({1.5, 0.25}, {0.75, 0}, 22, 0).left_blocks, 1u);
  EXPECT_EQ(run_raw_add({1, 0}, {0x1p-10, 0}, 4, 0).left_blocks, 1u);
}

}  // namespace
