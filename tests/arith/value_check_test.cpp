// The value of the sum, checked against an exact computation with MPFR: a
// normalized result must keep its raw sum's value up to the two roundings of
// normalization (sign correction and adding the carry), and exactly where
// the segments are short enough that neither can round.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "exact_value.h"

namespace {

bool all_finite(const vec &v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

struct generator {
  std::mt19937_64 rng{20261222};
  double uniform() { return std::uniform_real_distribution<double>(0.5, 1.0)(rng); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  // A full 53-bit mantissa with a random sign, scaled to 2^exponent.
  double segment(int lo, int hi) {
    if (chance(15)) return chance(50) ? 0.0 : -0.0;
    double m = chance(50) ? -uniform() : uniform();
    return std::ldexp(m, between(lo, hi));
  }
  double small_integer(int below) {
    if (chance(20)) return 0;
    return static_cast<double>(between(-below + 1, below - 1));
  }
};

// Absolute error allowed for a result of a raw sum of n segments whose
// magnitudes add up to scale: each of the at most 2n roundings is at most
// half an ulp of a value below n times the scale, plus underflow. The
// earlier normalizer measures a correction against a zero segment from the
// exponent 0, where it lands near 1 whatever the number's scale; its
// roundings are bounded at that scale instead.
void tolerance(const exact &scale, std::size_t n, bool zero_segment, exact &out) {
  const double n2 = static_cast<double>(n * n + 1);
  mpfr_mul_d(out.v, scale.v, n2, MPFR_RNDU);
  mpfr_mul_2si(out.v, out.v, -48, MPFR_RNDU);
  exact floor_term;
  mpfr_set_d(floor_term.v, n2, MPFR_RNDU);
  mpfr_mul_2si(floor_term.v, floor_term.v, QV_EARLIER_NORMALIZE && zero_segment ? -48 : -1070, MPFR_RNDU);
  mpfr_add(out.v, out.v, floor_term.v, MPFR_RNDU);
}

enum class kind { normal, cancelling, huge_gaps, subnormal };

vec random_raw_sum(generator &g, kind k, int n, int mant_length) {
  vec v(n);
  for (int i = 0; i < n; i++) {
    switch (k) {
      case kind::normal: v[i] = g.segment(-40, 40); break;
      case kind::huge_gaps: v[i] = g.segment(-1000, 1000); break;
      case kind::subnormal: v[i] = g.segment(-1074, -1000); break;
      case kind::cancelling:
        // Each segment nearly undoes the one before it.
        v[i] = i == 0 ? g.segment(-4, 4)
                      : -std::ldexp(v[i - 1], mant_length) * (1 + std::ldexp(g.uniform(), -g.between(20, 50)));
        break;
    }
  }
  return v;
}

// Whether result keeps the value of raw, exactly or within the roundings
// that normalization allows.
bool keeps_value(const vec &raw, const vec &result, int mant_length, bool exactly) {
  exact want, got, scale, allowed;
  value_of(raw, mant_length, false, want);
  value_of(result, mant_length, false, got);
  if (exactly) return mpfr_equal_p(got.v, want.v);
  value_of(raw, mant_length, true, scale);
  // Leading-zero removal can underflow segments to zero too.
  bool zero_segment = !raw.empty() && raw[0] == 0.0;
  for (std::size_t i = 1; i < raw.size(); i++) zero_segment = zero_segment || raw[i] == 0.0;
  tolerance(scale, raw.size(), zero_segment, allowed);
  mpfr_sub(got.v, got.v, want.v, MPFR_RNDN);
  mpfr_abs(got.v, got.v, MPFR_RNDN);
  return mpfr_cmp(got.v, allowed.v) <= 0;
}

TEST(ValueCheck, NormalizedSumKeepsTheValueWithinItsRoundings) {
  generator g;
  const int lengths[] = {1, 4, 10, 22, 30, 52};
  int tried = 0, checked = 0;
  for (kind k : {kind::normal, kind::cancelling, kind::huge_gaps, kind::subnormal}) {
    for (int trial = 0; trial < 2000; trial++) {
      const int mant_length = lengths[g.between(0, 5)];
      const vec raw = random_raw_sum(g, k, g.between(1, 9), mant_length);
      if (!all_finite(raw)) continue;
      tried++;
      const vec result = run_normalize(raw, mant_length, 0).result;
      if (!all_finite(result)) continue;  // powers of two left the double range
      ASSERT_TRUE(keeps_value(raw, result, mant_length, false))
          << "kind " << static_cast<int>(k) << " L " << mant_length << " raw " << bits_of(raw)
          << " result " << bits_of(result);
      checked++;
    }
  }
  // Overflow is confined to the vectors with huge gaps.
  EXPECT_GT(checked, tried * 4 / 5);
}

TEST(ValueCheck, ShortSegmentsAreAddedAndNormalizedExactly) {
  // The earlier normalizer corrects against a zero segment with a mantissa
  // far below 0.5, whose carry can round; it is held to the roundings only.
  const bool exactly = !QV_EARLIER_NORMALIZE;
  generator g;
  for (int trial = 0; trial < 5000; trial++) {
    const int n = g.between(1, 6);
    vec a(n), b(n);
    for (int i = 0; i < n; i++) {
      a[i] = g.small_integer(256);
      b[i] = g.small_integer(256);
    }
    const raw_add_run raw = run_raw_add(a, b, 22, 0);
    exact want, other, got;
    value_of(a, 22, false, want);
    value_of(b, 22, false, other);
    mpfr_add(want.v, want.v, other.v, MPFR_RNDN);
    value_of(raw.sum, 22, false, got);
    ASSERT_TRUE(mpfr_equal_p(got.v, want.v)) << "a " << bits_of(a) << " b " << bits_of(b);
    const vec result = run_normalize(raw.sum, 22, 0).result;
    ASSERT_TRUE(keeps_value(raw.sum, result, 22, exactly))
        << "raw " << bits_of(raw.sum) << " result " << bits_of(result);
  }
}

TEST(ValueCheck, RawSumLosesOnlyTheRoundingOfEachSegmentAddition) {
  generator g;
  for (int trial = 0; trial < 3000; trial++) {
    const int mant_length = g.between(1, 53);
    const int n = g.between(1, 8);
    vec a(n), b(n);
    const int gap = g.between(0, 200);
    for (int i = 0; i < n; i++) {
      a[i] = g.segment(-20, 20);
      b[i] = g.segment(-20 - gap, 20 - gap);
    }
    if (g.chance(50)) std::swap(a, b);
    const raw_add_run raw = run_raw_add(a, b, mant_length, 0);
    if (!all_finite(raw.sum)) continue;
    exact want, other, got, scale, allowed;
    value_of(a, mant_length, false, want);
    value_of(b, mant_length, false, other);
    mpfr_add(want.v, want.v, other.v, MPFR_RNDN);
    value_of(raw.sum, mant_length, false, got);
    // Half an ulp of each summed segment, at that segment's weight.
    value_of(raw.sum, mant_length, true, scale);
    mpfr_mul_2si(allowed.v, scale.v, -52, MPFR_RNDU);
    mpfr_sub(got.v, got.v, want.v, MPFR_RNDN);
    mpfr_abs(got.v, got.v, MPFR_RNDN);
    ASSERT_LE(mpfr_cmp(got.v, allowed.v), 0) << "L " << mant_length << " a " << bits_of(a)
                                             << " b " << bits_of(b);
  }
}

}  // namespace
