// quorvadd's one-operand form, the sum of all rows rounded once, against
// MPFR's exact sum of the same rows rounded the same way.
#include <gtest/gtest.h>

#include <cmath>

#include "gateway/ops/ops_gateway.h"
#include "ops_rows.h"

namespace {

// The sum of every row of a, exactly, then rounded as every result is.
vec expected_total(const rows_of &a, int mant_length, int elem_count) {
  const std::size_t cols = matrix_cols(a);
  // Every bit of every row lies in [2^(-1074 - L (cols - 1)), 2^1024), and
  // the sum of the rows at most 64 bits above: a precision that holds it.
  const mpfr_prec_t bits = 1074 + 1024 + 64 + mant_length * static_cast<mpfr_prec_t>(cols);
  big_float sum(bits), x(2);
  mpfr_set_zero(sum.v, 1);
  for (const vec &row : a) {
    operand_value(row, mant_length, x);
    mpfr_add(sum.v, sum.v, x.v, MPFR_RNDN);  // exact, or NaN / an infinity
  }
  if (mpfr_zero_p(sum.v)) mpfr_set_zero(sum.v, 1);
  return nearest_result(mant_length, elem_count,
                        [&](mpfr_ptr r) { return mpfr_set(r, sum.v, MPFR_RNDN); });
}

void expect_total(const rows_of &a, int mant_length, int elem_count) {
  std::vector<mxArray *> in{matrix_of(a), scalar(mant_length), scalar(elem_count)};
  if (a.size() > 1 && matrix_cols(a) == 1) in.push_back(char_row("column"));
  const quorv_outcome r = call_quorv_function(quorvadd_function, 1, in);
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.dims, (std::vector<std::size_t>{1, static_cast<std::size_t>(elem_count)}));
  EXPECT_EQ(r.blocks_kept, 0u);
  const vec want = expected_total(a, mant_length, elem_count);
  EXPECT_TRUE(same_bits(r.values, want)) << hex_row(r.values) << " != " << hex_row(want);
}

TEST(OpsTotal, RandomRows) {
  random_source g(31);
  for (int L : {1, 22, 52, 53})
    for (int N : {1, 5, 17})
      for (std::size_t m : {1, 2, 7, 300}) {
        SCOPED_TRACE(testing::Message() << "L " << L << " N " << N << " rows " << m);
        expect_total(draw_rows(m, [&] { return any_row(g, L, N); }), L, N);
      }
}

TEST(OpsTotal, CancellingRows) {
  // Rows and their negations, with a remainder far below the rest or none.
  random_source g(32);
  for (int L : {22, 53}) {
    rows_of a = draw_rows(50, [&] { return random_canonical(g, L, 5, -300, 300); });
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; i++) a.push_back(negated(a[i]));
    expect_total(a, L, 5);  // exactly zero
    a.push_back({0x1p-1000});
    expect_total(a, L, 5);
    a.push_back({-0x1p-1000, 0, 0, 0x1p-1074});
    expect_total(a, L, 3);
  }
}

TEST(OpsTotal, SpecialValuesAndEmpty) {
  const double inf = INFINITY;
  const struct {
    rows_of a;
  } cases[] = {{{{1, NAN}, {2}}}, {{{inf}, {-inf}}}, {{{inf}, {1e308}, {1e308}}},
               {{{-inf, 5}, {3}}}, {{{1e308}, {1e308}}}, {{{-0.0}, {0.0}}}, {{{0x1p-1074}, {0x1p-1074}}}};
  for (const auto &c : cases) expect_total(c.a, 53, 2);
  // No rows: the empty sum, +0.
  const quorv_outcome empty = call_quorv_function(
      quorvadd_function, 1, {of_class(host::mx_class::double_, {0, 4}, 0), scalar(22), scalar(3)});
  ASSERT_FALSE(empty.failed) << empty.error;
  EXPECT_TRUE(same_bits(empty.values, vec{0, 0, 0}));
}

}  // namespace
