// The sign pass of a silent call a vector of steps at a time
// (src/arith/sign_pass_lanes.h, in the AVX2 and AVX-512 tables) against the
// same pass one step at a time, bit for bit, in both normalizer revisions
// (each variant's build runs it). The raw sums are the ones where a step's
// correction is not far below the segment it lands in: zero segments,
// whose correction is their whole mantissa and goes on to the next;
// segments far above their predecessor; mantissas at the level bounds 1/2
// and 1, which a correction pushes across; subnormals; infinities and NaNs;
// and long stretches of the ordinary case between them, across vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "arith/normalize_steps.h"
#include "arith/vector_path.h"
#include "arith_support.h"

namespace {

struct pass_source {
  std::mt19937_64 rng{31337};
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  double unit() { return std::uniform_real_distribution<double>(0.5, 1.0)(rng); }

  // One segment of a raw sum of scale 2^e: mostly an ordinary one of
  // either sign, now and then one that makes a step's correction matter.
  double segment(int e, int rare) {
    const double sign = chance(50) ? 1.0 : -1.0;
    if (!chance(rare)) return sign * std::ldexp(unit(), e + between(-3, 3));
    switch (between(0, 7)) {
      case 0: return chance(50) ? 0.0 : -0.0;
      case 1: return sign * std::ldexp(chance(50) ? 0.5 : 1.0 - 0x1p-53, e);  // level bounds
      case 2: return sign * std::ldexp(0.5 + std::ldexp(1.0, -between(1, 60)), e);
      case 3: return sign * std::ldexp(unit(), e + between(20, 90));  // far above its predecessor
      case 4: return sign * std::ldexp(unit(), between(-1074, -1030));  // subnormal or near
      case 5: return chance(50) ? sign * INFINITY : std::numeric_limits<double>::quiet_NaN();
      case 6: return sign * std::ldexp(unit(), between(1000, 1023));
      default: return sign * std::ldexp(unit(), e - between(20, 90));
    }
  }
};

TEST(SignPass, VectorStepsMatchTheChain) {
  pass_source src;
  const int widths[] = {1, 2, 22, 52, 1100};
  for (int round = 0; round < 8000; round++) {
    const int n = src.between(17, 300), mant_length = widths[src.between(0, 4)];
    const int rare = src.chance(30) ? 0 : src.between(1, 20);  // per cent of unusual segments
    // Segments near 2^L make the correction into a zero segment 1/2 or 1,
    // which keeps its level.
    const int e = src.chance(25) ? mant_length + src.between(-1, 1) : src.between(-900, 900);
    vec v(static_cast<std::size_t>(n));
    for (double &x : v) x = src.segment(e, rare);
    if (v[0] == 0) v[0] = std::ldexp(src.unit(), e);
    const int sign = v[0] < 0 ? -1 : 1;
    // From the top, or from the first step that may change something.
    const int from =
        src.chance(50) ? n - 1 : next_unsettled_scalar(v.data(), n - 1, sign);
    if (from < 1) continue;
    vec chain = v;
    sign_pass_in_place(scalar_kernels, chain.data(), from, sign, mant_length);
    for (const kernel_table *k : runnable_tables()) {
      vec lanes = v;
      sign_pass_in_place(*k, lanes.data(), from, sign, mant_length);
      ASSERT_EQ(bits_of(lanes), bits_of(chain))
          << "round " << round << " " << k->name << " L " << mant_length
          << " from " << from << " raw " << bits_of(v);
    }
  }
}

}  // namespace
