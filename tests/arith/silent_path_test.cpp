// A call that lists nothing takes shorter paths through raw addition and
// normalization (one fused pass, the work vector built over the raw sum),
// with the carry's sums fused where the processor has FMA, and four or
// eight segments at a time, the carry by lookahead, where it has AVX2 or
// AVX-512. Whatever the operands, each path must give the bits of the
// listed paths, which keep every intermediate vector and go one segment at
// a time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "arith_support.h"

namespace {

struct operand_source {
  std::mt19937_64 rng{1222};
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return between(1, 100) <= percent; }

  // Segments that meet every branch: zeros of both signs, exact powers and
  // units (the sign and level corrections), full mantissas near a common
  // scale or far from it, subnormals, infinities and NaNs.
  double segment(int scale) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    switch (between(0, 9)) {
      case 0: return chance(50) ? 0.0 : -0.0;
      case 1: return chance(50) ? -1.0 : 1.0;
      case 2: return std::ldexp(chance(50) ? -0.5 : 0.5, scale + between(-2, 2));
      case 3: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), between(-1074, -1000));
      case 4:
        if (chance(20)) return std::copysign(chance(50) ? nan : INFINITY, chance(50) ? -1.0 : 1.0);
        [[fallthrough]];
      case 5: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), between(-1060, 1023));
      default: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), scale + between(-60, 60));
    }
  }
  vec operand(int n) {
    const int scale = between(-1000, 1000);
    vec v(static_cast<std::size_t>(n));
    for (double &x : v) x = segment(scale);
    return v;
  }
};

TEST(SilentPath, RawAdditionAndNormalizationMatchTheListedPaths) {
  operand_source src;
  const int lengths[] = {1, 2, 3, 4, 11, 22, 52, 53, 64, 700, 1100};
  for (int round = 0; round < 4000; round++) {
    // Longer operands now and then, so that every stretch runs whole
    // vectors of four as well as tails.
    const int n = src.chance(20) ? src.between(8, 40) : src.between(1, 7);
    const int mant_length = lengths[src.between(0, 10)];
    const vec a = src.operand(n), b = src.operand(n);
    SCOPED_TRACE("round " + std::to_string(round) + " a " + bits_of(a) + " b " + bits_of(b) +
                 " L " + std::to_string(mant_length));

    const raw_add_run listed_sum = run_raw_add(a, b, mant_length, 3);
    const normalize_run listed = run_normalize(listed_sum.sum, mant_length, 1);
    for (const kernel_table *k : runnable_tables()) {
      SCOPED_TRACE(k->name);
      const raw_add_run silent_sum = run_raw_add(a, b, mant_length, 0, *k);
      ASSERT_EQ(bits_of(silent_sum.sum), bits_of(listed_sum.sum));
      const normalize_run silent = run_normalize(silent_sum.sum, mant_length, 0, *k);
      ASSERT_EQ(bits_of(silent.result), bits_of(listed.result));
      ASSERT_EQ(silent.printed, "");
    }
  }
}

// Raw sums where a step of the normalizer's pass may or may not be passed
// over: NaN and infinity at either end and in the middle, next to segments
// that need a sign correction, for both signs of the number.
TEST(SilentPath, NormalizationMatchesOnEdgeVectors) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = INFINITY;
  const vec sums[] = {
      {-1, 0.5, nan},      {-1, 0.5, -nan},  {1, -0.5, nan},     {-1, nan, 0.5},
      {1, nan, -0.5},      {-1, 0.5, inf},   {1, 0.5, -inf},     {1, inf, -0.5, 0.25},
      {-1, -inf, 0.5},     {nan, 0.5, -0.5}, {inf, -0.5, 0.5},   {-inf, 0.5, 0.5},
      {0.5, -0.0, -0.25},  {-0.5, 0.0, 0.25}, {0.75, 0.5, 0.25}, {-0.75, -0.5, 0x1p-1074},
      {1, -0x1p-1074, 0},  {0.5, -1.5, 2.5, -3.5},
      // A correction through a NaN or an infinity that empties segment 0
      // at short lengths, so that the result moves up a segment.
      {-0.5, nan},         {-0.5, -nan},     {-0.5, inf, -0.25}, {-0.5, inf, 0.25},
      {0.5, -inf, 0.25},   {-0.5, 0.25, nan},
  };
  for (const vec &raw : sums) {
    for (int mant_length : {1, 2, 22, 1100}) {
      SCOPED_TRACE(bits_of(raw) + " L " + std::to_string(mant_length));
      const std::string listed = bits_of(run_normalize(raw, mant_length, 1).result);
      for (const kernel_table *k : runnable_tables())
        EXPECT_EQ(bits_of(run_normalize(raw, mant_length, 0, *k).result), listed) << k->name;
    }
  }
}

}  // namespace
