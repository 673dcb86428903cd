// The power of two built from bits against the pow it stands in for.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "arith/pow2.h"
#include "arith_support.h"

namespace {

void expect_as_pow(int k) {
  ASSERT_EQ(bits_of({pow2(k)}), bits_of({std::pow(2.0, static_cast<double>(k))})) << "k " << k;
}

TEST(Pow2, EqualsPowOverEveryExponentOfTheDoubleRange) {
  // Overflow, normal, subnormal and the roundings to zero, with margin.
  for (int k = -4000; k <= 4000; k++) expect_as_pow(k);
}

TEST(Pow2, EqualsPowAcrossTheWholeIntRange) {
  for (long long k = INT_MIN; k <= INT_MAX; k += 65521) expect_as_pow(static_cast<int>(k));
  for (int k : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, -1073741823, 1073741823}) expect_as_pow(k);
}

}  // namespace
