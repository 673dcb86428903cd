// The per-segment kernels of every table the processor runs, four segments
// at a time (AVX2) and eight at a time (AVX-512), called directly, as a
// call uses them only from 16 segments on, against one at a time, bit for
// bit, on values that send lanes down every branch: zeros of both signs,
// normal values at and past the ends of the double range, subnormals,
// infinities and NaNs with payloads, in every lane position and in
// stretches shorter than a vector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "arith/normalize_steps.h"
#include "arith/vector_path.h"
#include "arith_support.h"

namespace {

double from_bits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// A NaN of either sign, quiet or signalling, with a payload from bits.
double nan_with(std::uint64_t bits) {
  const std::uint64_t fraction = (bits & 0x000fffffffffffffu) | 1;
  return from_bits((bits & 0x8000000000000000u) | 0x7ff0000000000000u | fraction);
}

struct value_source {
  std::mt19937_64 rng{4242};
  double next() {
    switch (rng() % 8) {
      case 0: return rng() % 2 ? 0.0 : -0.0;
      case 1: return from_bits(rng());  // any bits: NaNs, infinities, subnormals
      case 2: return std::ldexp(1.0, static_cast<int>(rng() % 2200) - 1100);
      case 3: return rng() % 3 ? nan_with(rng()) : (rng() % 2 ? INFINITY : -INFINITY);
      case 4: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), -1074 + static_cast<int>(rng() % 60));
      default: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), static_cast<int>(rng() % 200) - 100);
    }
  }
  vec many(int n) {
    vec v(static_cast<std::size_t>(n));
    for (double &x : v) x = next();
    return v;
  }
};

// The tables this processor runs that have vector forms.
std::vector<const kernel_table *> vector_tables() {
  std::vector<const kernel_table *> v;
  for (const kernel_table *k : runnable_tables())
    if (k->sum_segments) v.push_back(k);
  return v;
}

class VectorKernels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (tables.empty()) GTEST_SKIP() << "this processor has no AVX2";
  }
  value_source src;
  const std::vector<const kernel_table *> tables = vector_tables();
};

TEST_F(VectorKernels, SumsEqualTheScalarForm) {
  for (int round = 0; round < 3000; round++) {
    const int n = static_cast<int>(src.rng() % 23);
    const vec x = src.many(n), y = src.many(n);
    // p is a power of two, as raw addition's scale 2^(mant_length q) is:
    // it may have overflowed or underflowed, but it is never a NaN.
    const double p = std::ldexp(1.0, static_cast<int>(src.rng() % 2300) - 1150);
    for (int form = 0; form < 4; form++) {
      const double *xs = form & 1 ? x.data() : nullptr, *ys = form & 2 ? y.data() : nullptr;
      vec scalar(static_cast<std::size_t>(n));
      sum_segments_by(scalar.data(), xs, ys, p, n);
      for (const kernel_table *k : tables) {
        vec vector(static_cast<std::size_t>(n));
        k->sum_segments(vector.data(), xs, ys, p, n);
        ASSERT_EQ(bits_of(vector), bits_of(scalar))
            << k->name << " x " << bits_of(x) << " y " << bits_of(y) << " p " << p;
      }
    }
  }
}

// The search as its definition reads: the first step from f down that
// settled_step does not pass.
int first_unsettled(const double *v, int f, int sign) {
  while (f >= 1 && settled_step(v, f, sign)) f--;
  return f < 1 ? 0 : f;
}

TEST_F(VectorKernels, NextUnsettledStepEqualsTheScalarSearch) {
  for (int round = 0; round < 5000; round++) {
    const int n = 1 + static_cast<int>(src.rng() % 30);
    vec v(static_cast<std::size_t>(n));
    // Mostly settled runs, with now and then a segment of the wrong sign or
    // not finite.
    for (double &x : v) x = src.rng() % 6 ? std::ldexp(1.0, static_cast<int>(src.rng() % 40)) : src.next();
    for (int sign : {1, -1}) {
      if (sign == -1)
        for (double &x : v) x = -x;
      for (int f = 0; f < n; f++) {
        const int expected = first_unsettled(v.data(), f, sign);
        ASSERT_EQ(next_unsettled_scalar(v.data(), f, sign), expected)
            << "scalar " << bits_of(v) << " f " << f << " sign " << sign;
        for (const kernel_table *k : tables)
          ASSERT_EQ(k->next_unsettled(v.data(), f, sign), expected)
              << k->name << " " << bits_of(v) << " f " << f << " sign " << sign;
      }
    }
  }
}

// Infinities and NaNs anywhere, alone or several, among finite segments.
TEST_F(VectorKernels, NonfiniteSearchEqualsTheScalarOne) {
  const double specials[] = {INFINITY, -INFINITY, std::nan(""), -std::nan("")};
  for (int round = 0; round < 5000; round++) {
    const int n = static_cast<int>(src.rng() % 40);
    vec v(static_cast<std::size_t>(n));
    for (double &x : v)
      x = src.rng() % 16 ? std::ldexp(1.0, static_cast<int>(src.rng() % 2000) - 1000)
                         : specials[src.rng() % 4];
    for (const kernel_table *k : tables)
      ASSERT_EQ(k->any_nonfinite(v.data(), n), any_nonfinite_scalar(v.data(), n))
          << k->name << " " << bits_of(v);
  }
}

}  // namespace
