// Results that lie next to a rounding tie by as little as the square of
// the argument: f(x) = x (1 + c x^k) for a tiny x that is itself a tie at
// the result's precision, or log(1 + t) next to a tiny t. Their rounding
// needs far more bits than the result has, and the loop must reach them.
#include <cmath>

#include <gtest/gtest.h>

#include "math_reference.h"
#include "math_support.h"

namespace {

// MPFR's function of the row, rounded as the format rounds.
vec peer_result(const char *fn, const vec &x, int mant_length, int elem_count) {
  big_float a(2);
  operand_value(x, mant_length, a);
  const math_peer_fn peer = math_peer(fn);
  return nearest_result(mant_length, elem_count, [&](mpfr_ptr out) {
    return peer(out, math_peer_args{a.v, a.v, 0, nullptr});
  });
}

// Ties at (L, N): t * 2^s for the tie t = 1 + 2^-(L N) between 1 and its
// successor, as two segments, for each scale s, and its negation.
rows_of tiny_ties(int mant_length, int elem_count, const std::vector<int> &scales) {
  rows_of rows;
  const int bits = mant_length * elem_count;
  for (int s : scales) {
    // The second segment's weight is 2^-L, so it holds 2^(L - bits) for
    // 2^-bits.
    const vec tie{std::ldexp(1.0, s), std::ldexp(1.0, s + mant_length - bits)};
    rows.push_back(tie);
    rows.push_back(negated(tie));
  }
  return rows;
}

const char *const odd_like[] = {"sin",  "tan",   "atan",  "asin",  "sinh",
                                "tanh", "asinh", "atanh", "expm1", "log1p"};

TEST(NearTies, TinyTiesRoundByTheirSecondOrderTerm) {
  const int sizes[][2] = {{1, 1}, {22, 5}, {53, 1}, {12, 4}};
  for (const auto &ln : sizes) {
    const rows_of rows = tiny_ties(ln[0], ln[1], {-60, -741, -1000, -1060});
    for (const char *fn : odd_like)
      expect_rows({fn, rows, {}, {}, ln[0], ln[1]}, [&](std::size_t i) {
        return peer_result(fn, rows[i], ln[0], ln[1]);
      });
  }
}

TEST(NearTies, HalfTheSmallestStep) {
  // 2^-1075 at one bit: half of the grid's first step, just above or below.
  const rows_of rows{{std::ldexp(1.0, -1074) / 2}, {-std::ldexp(1.0, -1074) / 2}};
  for (const char *fn : odd_like)
    expect_rows({fn, rows, {}, {}, 1, 1},
                [&](std::size_t i) { return peer_result(fn, rows[i], 1, 1); });
}

TEST(NearTies, LogarithmsNextToOne) {
  // 1 + t for t a tie at the result's precision, and 1 - t.
  for (const int s : {-80, -400, -900}) {
    const rows_of rows{{1.0, 0.0, std::ldexp(1.5, s + 44)}, {1.0, 0.0, -std::ldexp(1.5, s + 44)}};
    for (const char *fn : {"log", "log2", "log10", "acosh", "acos"})
      expect_rows({fn, rows, {}, {}, 22, 1},
                  [&](std::size_t i) { return peer_result(fn, rows[i], 22, 1); });
  }
}

}  // namespace
