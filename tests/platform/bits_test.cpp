// The bit scans of src/platform/bits.h, in every form its branches build:
// this compiler's own, the plain search, and the two MSVC branches (built
// here against the intrinsics as documented). Each must give the same
// counts for every word.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "bit_scans.h"
#include "platform/bits.h"

#if defined(__GNUC__) && !defined(QV_BITS_BUILTIN)
#error "GCC and clang are to use their builtins"
#endif

const bit_scans native_scans = {"native", leading_zeros64, trailing_zeros64};

namespace {

struct bits_case {
  std::uint64_t x;
  int leading, trailing;
};

const bits_case named_cases[] = {
    // The ends of the word.
    {1, 63, 0},
    {0x8000000000000000, 0, 63},
    {0x8000000000000001, 0, 0},
    {0xffffffffffffffff, 0, 0},
    // Either side of the halves the 32-bit branch scans one at a time.
    {0x0000000080000000, 32, 31},
    {0x0000000100000000, 31, 32},
    {0x0000000180000000, 31, 31},
    {0x00000000ffffffff, 32, 0},
    {0xffffffff00000000, 0, 32},
    {0x0000000100000001, 31, 0},
    {0x8000000080000000, 0, 31},
    // A double's significand, as the decimal code splits it.
    {0x0010000000000000, 11, 52},
    {0x001fffffffffffff, 11, 0},
    {0x000fffffffffffff, 12, 0},
    {0x0018000000000000, 11, 51},
    // Lone bits in the middle of each half, and runs across the halves.
    {0x0000000000010000, 47, 16},
    {0x0001000000000000, 15, 48},
    {0x00000ffffff00000, 20, 20},
    {0x5555555555555555, 1, 0},
    {0xaaaaaaaaaaaaaaaa, 0, 1},
};

// The counts bit by bit, for the sweep below.
int leading_by_bits(std::uint64_t x) {
  int n = 0;
  while (!(x & 0x8000000000000000)) {
    x <<= 1;
    n++;
  }
  return n;
}
int trailing_by_bits(std::uint64_t x) {
  int n = 0;
  while (!(x & 1)) {
    x >>= 1;
    n++;
  }
  return n;
}

const bit_scans *const forms[] = {&native_scans, &portable_scans, &msvc64_scans, &msvc32_scans};

void expect_counts(const bit_scans &f, std::uint64_t x, int leading, int trailing) {
  EXPECT_EQ(f.leading_zeros(x), leading) << f.name << std::hex << ", x 0x" << x;
  EXPECT_EQ(f.trailing_zeros(x), trailing) << f.name << std::hex << ", x 0x" << x;
}

TEST(BitScans, NamedWords) {
  for (const bit_scans *f : forms)
    for (const bits_case &c : named_cases) expect_counts(*f, c.x, c.leading, c.trailing);
}

// Every count from 0 to 63 on either side, with the other side's bits
// lone, full or set up to the word's end.
TEST(BitScans, EveryBitPosition) {
  for (const bit_scans *f : forms)
    for (int k = 0; k < 64; k++) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      expect_counts(*f, bit, 63 - k, k);
      expect_counts(*f, bit | (bit - 1), 63 - k, 0);
      expect_counts(*f, ~(bit - 1), 0, k);
      expect_counts(*f, bit | 1 | 0x8000000000000000, 0, 0);
    }
}

// Random words cut to random lengths from either end.
TEST(BitScans, RandomWordsAsCountedBitByBit) {
  std::mt19937_64 rng(17);
  for (int i = 0; i < 100000; i++) {
    std::uint64_t x = rng() | 1;
    x = rng() & 1 ? x >> (rng() % 64) : x << (rng() % 64);
    if (!x) continue;
    for (const bit_scans *f : forms) expect_counts(*f, x, leading_by_bits(x), trailing_by_bits(x));
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
