// Long division and unbalanced products against Boost's own, on the shapes
// that take each path: short divisors a piece at a time, long ones by a
// reciprocal, quotients from none to millions of bits, remainders at both
// ends; products of like and of very unlike lengths.
#include <gtest/gtest.h>

#include <random>

#include "decimal/decimal.h"

namespace mp = boost::multiprecision;

namespace {

// A number of about bits bits, of random limbs (bits > 0).
big_int random_number(std::int64_t bits, std::mt19937_64 *gen) {
  big_int x = 0;
  for (std::int64_t b = 0; b < bits; b += 64) x = (x << 64) | big_int((*gen)());
  x >>= static_cast<unsigned>((64 - bits % 64) % 64);
  mp::bit_set(x, static_cast<unsigned>(bits - 1));
  return x;
}

void expect_quotient(const big_int &x, const big_int &y) {
  big_int q, r, want_q, want_r;
  divide(x, y, &q, &r);
  mp::divide_qr(x, y, want_q, want_r);
  EXPECT_TRUE(q == want_q && r == want_r) << bit_length(x) << " / " << bit_length(y) << " bits";
}

// Dividend and divisor lengths, in bits: each path, and its edges.
struct shape {
  std::int64_t x_bits, y_bits;
};

const shape shapes[] = {
    {10, 20},       {64, 64},       {200, 1},       {5000, 63},      {5000, 65},
    {40000, 700},   {20000, 8192},  {20000, 8193},  {9000, 8200},    {30000, 12000},
    {60000, 20000}, {60000, 59990}, {200000, 30000}, {140000, 65536},
    {140000, 65537}, {300000, 150000},
};

TEST(Divide, AgreesWithBoostOnRandomShapes) {
  std::mt19937_64 gen(7);
  for (const shape &s : shapes) {
    SCOPED_TRACE(testing::Message() << s.x_bits << " / " << s.y_bits);
    for (int k = 0; k < 3; k++) expect_quotient(random_number(s.x_bits, &gen), random_number(s.y_bits, &gen));
  }
}

TEST(Divide, RemaindersAtTheirEnds) {
  std::mt19937_64 gen(11);
  for (const shape &s : shapes) {
    if (s.x_bits <= s.y_bits) continue;
    SCOPED_TRACE(testing::Message() << s.x_bits << " / " << s.y_bits);
    const big_int y = random_number(s.y_bits, &gen);
    const big_int q = random_number(s.x_bits - s.y_bits, &gen);
    expect_quotient(q * y, y);          // exact
    expect_quotient(q * y + y - 1, y);  // just below the next multiple
    expect_quotient(q * y - 1, y);      // just below this one
  }
}

TEST(Divide, PowersOfTwoAndFiveAsDivisors) {
  const big_int one = 1;
  for (unsigned k : {1u, 63u, 64u, 8191u, 8192u, 20000u, 65536u}) {
    SCOPED_TRACE(k);
    expect_quotient((one << (3 * k)) - 1, one << k);
    expect_quotient(one << (3 * k), (one << k) - 1);
  }
  for (std::int64_t k : {27, 28, 300, 3600, 20000})
    expect_quotient(big_int(123456789) << static_cast<unsigned>(3 * k), power_of_five(k));
}

TEST(Divide, PreparedDivisorServesLongerQuotientsToo) {
  std::mt19937_64 gen(5);
  const big_int y = random_number(70000, &gen);
  divisor d;
  prepare_divisor(y, 100, &d);
  for (std::int64_t x_bits : {35000, 70050, 140000, 315000}) {
    SCOPED_TRACE(x_bits);
    const big_int x = random_number(x_bits, &gen);
    big_int q, r, want_q, want_r;
    divide(x, d, &q, &r);
    mp::divide_qr(x, y, want_q, want_r);
    EXPECT_TRUE(q == want_q && r == want_r);
  }
}

// The schoolbook division's quotient limbs: an estimate from the top
// limbs that is one too large (taken back by adding the divisor again),
// dividend limbs equal to the divisor's top, divisors about the size
// below which Boost's own division takes over.
void expect_long_quotient(const big_int &x, const big_int &y) {
  big_int q, r, want_q, want_r;
  long_divide(x, y, &q, &r);
  mp::divide_qr(x, y, want_q, want_r);
  EXPECT_TRUE(q == want_q && r == want_r) << bit_length(x) << " / " << bit_length(y) << " bits";
}

TEST(LongDivide, AgreesWithBoostWhereEstimatesNeedCorrecting) {
  std::mt19937_64 gen(13);
  const big_int one = 1;
  for (std::int64_t y_bits : {512, 513, 600, 1024, 4000, 16157}) {
    SCOPED_TRACE(y_bits);
    const unsigned yb = static_cast<unsigned>(y_bits);
    const big_int ones = (one << yb) - 1;              // every limb all ones
    const big_int top = (one << (yb - 1)) + 1;         // top bit and a one
    const big_int y = random_number(y_bits, &gen);
    for (std::int64_t q_bits : {1, 64, 65, 3000}) {
      const unsigned qb = static_cast<unsigned>(q_bits);
      expect_long_quotient(random_number(y_bits + q_bits, &gen), y);
      expect_long_quotient((ones << qb) - 1, ones);    // u's top limbs equal v's
      expect_long_quotient((top << qb) - 1, top);      // estimate one too large
      expect_long_quotient(ones * random_number(q_bits, &gen) + ones - 1, ones);
      expect_long_quotient(one << (yb + qb), y);       // the reciprocal's dividend
    }
    expect_long_quotient(y - 1, y);
    expect_long_quotient(y, y);
  }
}

TEST(Product, AgreesWithBoostAtEveryRatioOfLengths) {
  std::mt19937_64 gen(3);
  const shape sizes[] = {{64, 64},      {5000, 5000},   {100000, 2600}, {100000, 2500},
                         {300000, 100}, {400000, 4000}, {1, 200000},    {30000, 30001}};
  for (const shape &s : sizes) {
    SCOPED_TRACE(testing::Message() << s.x_bits << " * " << s.y_bits);
    const big_int x = random_number(s.x_bits, &gen), y = random_number(s.y_bits, &gen);
    EXPECT_TRUE(product(x, y) == x * y);
    EXPECT_TRUE(product(y, x) == x * y);
  }
  EXPECT_TRUE(product(big_int(0), random_number(100000, &gen)) == 0);
}

}  // namespace
