// Leading-zero removal against the pass-by-pass loop it replaces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "arith/normalize_steps.h"
#include "arith_support.h"

namespace {

// Outcome of one removal: the segments afterwards, whether a nonzero one was left (kept), and how
// many one-segment shifts it took.
struct stripped {
  vec v;
  bool kept;
  std::size_t passes;
};

// One pass at a time: shift, each segment scaled by 2^-mant_length as
// ldexp scales it, then stop once segment 0 is nonzero or every segment is
// zero.
stripped reference(vec v, int mant_length) {
  stripped out{v, true, 0};
  const std::size_t n = v.size();
  // A -0.0 counts as zero here, while a NaN compares unequal to 0.0 and so keeps the vector alive.
  auto all_zero = [&] {
    for (double x : out.v)
      if (x != 0.0) return false;
    return true;
  };
  // The loop ends after at most n passes, because each one brings a zero in at the end. An empty
  // vector returns at once with kept true and no passes.
  while (n > 0 && out.v[0] == 0.0) {
    // Scaling once per pass matters because subnormals round each time. With L 1, 5 * 2^-1074 goes
    // to 2, 1 and then 0 units in three passes, while a single scaling by 2^-3 would give 0.625,
    // rounded to 1 unit.
    for (std::size_t i = 1; i < n; i++) out.v[i - 1] = std::ldexp(out.v[i], -mant_length);
    out.v[n - 1] = 0;
    out.passes++;
    if (all_zero()) {
      out.kept = false;
      break;
    }
  }
  return out;
}

stripped fast(vec v, int mant_length) {
  stripped out{v, true, 0};
  host::call_record rec = in_call([&] {
    // The segments are changed in place in out.v. The listed tracer is needed for the pass count,
    // which is taken from the printed lines, so the test relies on exactly one line per pass at
    // display 1.
    out.kept = strip_leading_zeros(listed_tracer{1}, out.v.data(),
                                   static_cast<int>(out.v.size()), mant_length, false);
  });
  out.passes = line_count(rec.printed);
  return out;
}

// Five of the twelve picks give a zero, so runs of leading zeros are common. The others favour
// places where scaling rounds: deep subnormals, values on both sides of the smallest normal
// 2^-1022, and 1 to 12 units of denorm_min.
double random_segment(std::mt19937_64 &rng) {
  const double inf = std::numeric_limits<double>::infinity();
  std::uniform_int_distribution<int> pick(0, 11);
  std::uniform_real_distribution<double> unit(0.5, 1.0);
  const double sign = pick(rng) % 2 ? -1.0 : 1.0;
  switch (pick(rng)) {
    case 0: case 1: case 2: case 3: return 0.0;
    case 4: return -0.0;
    case 5: return sign * std::ldexp(unit(rng), std::uniform_int_distribution<int>(-1074, -1000)(rng));
    case 6: return sign * std::ldexp(unit(rng), std::uniform_int_distribution<int>(-1030, -1015)(rng));
    case 7: return sign * std::numeric_limits<double>::denorm_min() * (1 + pick(rng));
    case 8: return sign * (pick(rng) < 6 ? inf : std::numeric_limits<double>::quiet_NaN());
    default: return sign * std::ldexp(unit(rng), std::uniform_int_distribution<int>(-1022, 1023)(rng));
  }
}

TEST(StripLeadingZeros, MatchesThePassByPassLoop) {
  std::mt19937_64 rng(7);
  // The long lengths surround the limits of the factor 2^-L as a double: 2^-1022 is the smallest
  // normal, 2^-1074 the smallest subnormal, and 2^-1075 has no double of its own.
  const int lengths[] = {1, 2, 3, 7, 22, 52, 53, 500, 1022, 1074, 1075, 4000};
  for (int trial = 0; trial < 20000; trial++) {
    const int mant_length = lengths[trial % 12];
    vec v(std::uniform_int_distribution<int>(1, 14)(rng));
    for (double &x : v) x = random_segment(rng);
    v[0] = trial % 3 ? 0.0 : -0.0;
    // Vectors without any nonzero segment are skipped, so strip_leading_zeros is tested only with
    // something to find.
    if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; })) continue;
    const stripped want = reference(v, mant_length), got = fast(v, mant_length);
    ASSERT_EQ(bits_of(got.v), bits_of(want.v)) << "L " << mant_length << " v " << bits_of(v);
    ASSERT_EQ(got.kept, want.kept) << "L " << mant_length << " v " << bits_of(v);
    ASSERT_EQ(got.passes, want.passes) << "L " << mant_length << " v " << bits_of(v);
  }
}

// A silent call moves the segments a vector at a time on the vector paths
// (from 16 segments on); each path against the pass-by-pass loop.
TEST(StripLeadingZeros, VectorMovesMatchThePassByPassLoop) {
  std::mt19937_64 rng(8);
  const int lengths[] = {1, 2, 22, 52, 1022};
  for (int trial = 0; trial < 3000; trial++) {
    const int mant_length = lengths[trial % 5];
    // With 17 segments and one leading zero, 16 are left to move.
    vec v(std::uniform_int_distribution<int>(17, 120)(rng));
    for (double &x : v) x = random_segment(rng);
    const int zeros = std::uniform_int_distribution<int>(1, 3)(rng);
    for (int i = 0; i < zeros; i++) v[static_cast<std::size_t>(i)] = i % 2 ? -0.0 : 0.0;
    if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; })) continue;
    const stripped want = reference(v, mant_length);
    for (const kernel_table *k : runnable_tables()) {
      // Each table needs a fresh copy because the removal works in place. A silent call prints no
      // lines to count, so only the bits and kept are compared.
      vec got = v;
      bool kept = false;
      in_call([&] {
        kept = strip_leading_zeros(silent_tracer{}, got.data(), static_cast<int>(got.size()),
                                   mant_length, false, *k);
      });
      ASSERT_EQ(bits_of(got), bits_of(want.v))
          << k->name << " L " << mant_length << " v " << bits_of(v);
      ASSERT_EQ(kept, want.kept);
    }
  }
}

TEST(StripLeadingZeros, LongRunsOfZeros) {
  // Far enough down, the factor 2^-L takes the last segment to zero first.
  vec v(100000, 0.0);
  v.back() = 1.0;
  stripped got = fast(v, 1);
  EXPECT_FALSE(got.kept);
  // The 1.0 halves on each pass: pass 1074 leaves 2^-1074, and pass 1075 a tie that rounds to
  // zero, long before the segment could reach index 0.
  EXPECT_EQ(got.passes, 1075u);
  v[2000] = 0x1p1000;
  got = fast(v, 1);
  EXPECT_TRUE(got.kept);
  EXPECT_EQ(got.passes, 2000u);
  // After 2000 halvings 2^1000 is 2^-1000, still normal and so exact. It keeps the vector nonzero
  // past pass 1075, where the trailing 1.0 vanishes.
  EXPECT_EQ(bits_of({got.v[0], got.v[1]}), bits_of({0x1p-1000, 0}));
}

}  // namespace
