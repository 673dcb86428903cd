// Matrix and dot products against MPFR's correctly rounded sum of the
// exact products: random matrices of every kind of row, and the data that
// breaks an inexact or badly sized accumulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "../ops/ops_rows.h"
#include "dot_support.h"

namespace {

struct setting {
  int mant_length, elem_count;
};
const setting settings[] = {{22, 5}, {53, 1}, {53, 2}, {1, 7}, {30, 4}, {17, 9}, {53, 12}};

rows_of random_rows(random_source &g, std::size_t count, const setting &s) {
  return draw_rows(count, [&] { return any_row(g, s.mant_length, s.elem_count); });
}

// Canonical numbers with tops from lo to hi: no special values.
rows_of canonical_rows(random_source &g, std::size_t count, int mant_length, int n, int lo, int hi) {
  return draw_rows(count, [&] { return random_canonical(g, mant_length, n, lo, hi); });
}

TEST(DotProducts, RandomMatricesOfEveryKindOfRow) {
  random_source g(3101);
  for (const setting &s : settings) {
    for (int round = 0; round < 6; round++) {
      product_case c{{}, {}, s.mant_length, s.elem_count};
      c.m = static_cast<std::size_t>(g.between(1, 5));
      c.k = static_cast<std::size_t>(g.between(0, 6));
      c.n = static_cast<std::size_t>(g.between(1, 5));
      c.a = random_rows(g, c.m * c.k, s);
      c.b = random_rows(g, c.k * c.n, s);
      if (c.k == 0) c.a = c.b = rows_of{};
      expect_product(c);
    }
  }
}

TEST(DotProducts, DotProductsOfColumnsAndOneRowAgainstMany) {
  random_source g(3102);
  for (const setting &s : settings) {
    const std::size_t k = static_cast<std::size_t>(g.between(1, 40));
    product_case c{random_rows(g, k, s), random_rows(g, k, s), s.mant_length, s.elem_count};
    c.dims = false;
    expect_product(c);
    c.b = random_rows(g, 1, s);  // one row for every row of a
    expect_product(c);
    std::swap(c.a, c.b);
    expect_product(c);
  }
  // One-segment numbers with 'column', and the empty dot product.
  product_case c{canonical_rows(g, 30, 53, 1, -40, 40), canonical_rows(g, 30, 53, 1, -40, 40), 53, 3};
  c.dims = false;
  expect_product(c);
  c.a = c.b = rows_of{};
  expect_product(c);
}

// sum x_t y_t - sum x_t y_t + e, shuffled: the exact answer is e, some
// 2^-700 below the products, where any rounding on the way loses it all.
TEST(DotProducts, MassiveCancellationLeavesTheTinyRemainder) {
  random_source g(3103);
  for (const setting &s : {setting{22, 5}, setting{53, 3}, setting{40, 20}}) {
    for (int round = 0; round < 4; round++) {
      const std::size_t k = static_cast<std::size_t>(g.between(2, 30));
      rows_of x = canonical_rows(g, k, s.mant_length, s.elem_count + 2, -50, 50);
      rows_of y = canonical_rows(g, k, s.mant_length, s.elem_count + 2, -50, 50);
      rows_of a = x, b = y;
      for (std::size_t t = 0; t < k; t++) {
        a.push_back(negated(x[t]));
        b.push_back(y[t]);
      }
      a.push_back(random_canonical(g, s.mant_length, s.elem_count, -760, -700));
      b.push_back(random_canonical(g, s.mant_length, 1, 1, 1));
      std::vector<std::size_t> order(a.size());
      for (std::size_t t = 0; t < order.size(); t++) order[t] = t;
      std::shuffle(order.begin(), order.end(), g.rng);
      product_case c{{}, {}, s.mant_length, s.elem_count};
      for (std::size_t t : order) {
        c.a.push_back(a[t]);
        c.b.push_back(b[t]);
      }
      c.dims = false;
      expect_product(c);
      // The same as a 1-by-K times K-by-1 matrix product, and K-by-1 by
      // 1-by-1 entries that are not cancelled.
      c.dims = true;
      c.m = 1;
      c.k = c.a.size();
      c.n = 1;
      expect_product(c);
    }
  }
}

// Products far beyond the double range that cancel to a finite value,
// products below 2^-1074 that still count, and subnormal segments: the
// accumulator is sized from the data, not from the doubles' range.
TEST(DotProducts, ExponentsFarApartAndSubnormalSegments) {
  random_source g(3104);
  for (const setting &s : {setting{53, 2}, setting{22, 5}, setting{53, 25}}) {
    for (int round = 0; round < 6; round++) {
      product_case c{{}, {}, s.mant_length, s.elem_count};
      c.m = static_cast<std::size_t>(g.between(1, 3));
      c.k = static_cast<std::size_t>(g.between(1, 8));
      c.n = static_cast<std::size_t>(g.between(1, 3));
      const auto draw = [&] {
        return g.chance(50) ? random_segments(g, g.between(1, s.elem_count + 2), -1074, 1023)
                            : random_canonical(g, s.mant_length, s.elem_count, -1100, 1024);
      };
      c.a = draw_rows(c.m * c.k, draw);
      c.b = draw_rows(c.k * c.n, draw);
      expect_product(c);
    }
  }
  // 2^1000 * 2^1000 - 2^1000 * 2^1000 + 2^-1074 * 2^-1074 * 2^1074 ...
  const double big = std::ldexp(1.0, 1000), tiny = std::ldexp(1.0, -1074);
  product_case c{{{big}, {-big}, {tiny}, {std::ldexp(1.0, 600)}},
                 {{big}, {big}, {std::ldexp(1.0, 1023)}, {std::ldexp(1.0, -1000)}}, 53, 2};
  c.dims = false;
  expect_product(c);
}

// Numbers of a few thousand bits, and results as long; past 96 words
// the products split their operands (multiply_long).
TEST(DotProducts, LongNumbers) {
  random_source g(3105);
  for (const setting &s : {setting{53, 60}, setting{22, 150}, setting{7, 300}, setting{53, 240}}) {
    product_case c{{}, {}, s.mant_length, s.elem_count};
    c.m = 2;
    c.k = 5;
    c.n = 2;
    c.a = canonical_rows(g, c.m * c.k, s.mant_length, s.elem_count, -30, 30);
    c.b = canonical_rows(g, c.k * c.n, s.mant_length, s.elem_count / 2, -30, 30);
    expect_product(c);
  }
}

// A product large enough to be split over threads: every entry as the
// reference has it, and the same bits with one thread.
TEST(DotProducts, ALargeProductSplitOverThreads) {
  random_source g(3106);
  product_case c{{}, {}, 22, 5};
  c.m = 40;
  c.k = 36;
  c.n = 44;
  c.a = canonical_rows(g, c.m * c.k, 22, 5, -20, 20);
  c.b = canonical_rows(g, c.k * c.n, 22, 5, -20, 20);
  expect_product(c);
  const quorv_outcome many = call_dot(c);
  setenv("QUORVSUM_THREADS", "1", 1);
  const quorv_outcome one = call_dot(c);
  unsetenv("QUORVSUM_THREADS");
  ASSERT_FALSE(many.failed || one.failed);
  EXPECT_TRUE(same_bits(many.values, one.values));
}

}  // namespace
