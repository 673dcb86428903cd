// Cumulative sums down the columns against MPFR's correctly rounded sum of
// each prefix: random columns, cancellation that a running rounded sum
// would lose, and special values from where they turn up on.
#include <gtest/gtest.h>

#include <cmath>

#include "../ops/ops_rows.h"
#include "dot_support.h"

namespace {

TEST(DotCumsum, RandomColumnsOfEveryKindOfRow) {
  random_source g(3201);
  for (const auto &s : {std::pair<int, int>{22, 5}, {53, 1}, {53, 3}, {5, 11}, {53, 30}}) {
    cumsum_case c{{}, s.first, s.second, static_cast<std::size_t>(g.between(1, 12)),
                  static_cast<std::size_t>(g.between(1, 4))};
    c.a = draw_rows(c.m * c.n, [&] { return any_row(g, s.first, s.second); });
    expect_cumsum(c);
  }
}

TEST(DotCumsum, CancellationAndFarExponents) {
  random_source g(3202);
  cumsum_case c{{}, 53, 2, 12, 2};
  for (std::size_t j = 0; j < c.n; j++) {
    rows_of col;
    for (int t = 0; t < 4; t++) col.push_back(random_canonical(g, 53, 4, 900, 1000));
    for (int t = 0; t < 4; t++) col.push_back(negated(col[static_cast<std::size_t>(t)]));
    for (int t = 0; t < 4; t++) col.push_back(random_segments(g, 3, -1074, -1000));
    c.a.insert(c.a.end(), col.begin(), col.end());
  }
  expect_cumsum(c);
  // One-segment numbers with 'column'.
  cumsum_case d{{{1}, {1e-30}, {-1}, {std::ldexp(1.0, -1074)}, {1e308}, {1e308}}, 53, 1, 6, 1};
  expect_cumsum(d);
}

TEST(DotCumsum, SpecialValuesFromWhereTheyAppear) {
  cumsum_case c{{{1, 0}, {INFINITY, 0}, {2, 0}, {-INFINITY, 0}, {3, 0},
                 {1, 0}, {NAN, 0}, {1, 0}, {-INFINITY, 0}, {1, 0}},
                22, 2, 5, 2};
  expect_cumsum(c);
}

}  // namespace
