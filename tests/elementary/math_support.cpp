// quorvmath's calls and MPFR's results for them.
#include "math_support.h"

#include <gtest/gtest.h>

#include "gateway/elementary/quorvmath_gateway.h"

namespace {

// One row of one segment is a plain scalar and doesn't count: {{1.5}} gives false, {{1}, {2}, {3}}
// gives true.
bool column_of_many(const rows_of &rows) { return rows.size() > 1 && matrix_cols(rows) == 1; }

mxArray *doubles_of(const std::vector<double> &k) {
  mxArray *m = mxCreateDoubleMatrix(static_cast<mwSize>(k.size()), 1, mxREAL);
  for (std::size_t j = 0; j < k.size(); j++) mxGetPr(m)[j] = k[j];
  return m;
}

}  // namespace

// Operands the case leaves empty are omitted rather than passed as empty arrays, so a case with x
// and k alone gives name, X, K and the two sizes.
std::vector<mxArray *> inputs_of(const math_case &c) {
  std::vector<mxArray *> in{char_row(c.fn)};
  bool column = false;
  if (!c.x.empty()) {
    in.push_back(matrix_of(c.x));
    column = column_of_many(c.x);
  }
  if (!c.y.empty()) {
    in.push_back(matrix_of(c.y));
    // One flag covers the whole call, so a column in either operand adds the option, once and
    // last.
    column = column || column_of_many(c.y);
  }
  if (!c.k.empty()) in.push_back(doubles_of(c.k));
  in.push_back(scalar(c.mant_length));
  in.push_back(scalar(c.elem_count));
  if (column) in.push_back(char_row("column"));
  return in;
}

quorv_outcome call_math(const math_case &c, int nlhs) {
  return call_quorv_function(quorvmath_function, nlhs, inputs_of(c));
}

vec expected_unary(mpfr_unary f, const vec &x, int mant_length, int elem_count) {
  big_float a(2);
  operand_value(x, mant_length, a);
  return nearest_result(mant_length, elem_count, [&](mpfr_ptr out) { return f(out, a.v, MPFR_RNDN); });
}

vec expected_binary(mpfr_binary f, const vec &x, const vec &y, int mant_length, int elem_count) {
  big_float a(2), b(2);
  operand_value(x, mant_length, a);
  operand_value(y, mant_length, b);
  return nearest_result(mant_length, elem_count,
                        [&](mpfr_ptr out) { return f(out, a.v, b.v, MPFR_RNDN); });
}

// With several rows nothing checks i, so it must be below rows.size(); an empty rows has no row to
// give.
const vec &row_for(const rows_of &rows, std::size_t i) { return rows.size() == 1 ? rows[0] : rows[i]; }

// One x row against four y rows gives 4, as do four against one. k has no say: one x row with many
// k still counts as 1.
std::size_t result_rows_of(const math_case &c) {
  if (c.x.empty()) return 1;
  return c.x.size() == 1 && c.y.size() > 1 ? c.y.size() : c.x.size();
}

void expect_rows(const math_case &c, const std::function<vec(std::size_t)> &want) {
  const std::size_t m = result_rows_of(c), n = static_cast<std::size_t>(c.elem_count);
  SCOPED_TRACE(c.fn + " at mant_length " + std::to_string(c.mant_length) + ", elem_count " +
               std::to_string(c.elem_count) + ", " + std::to_string(m) + " rows");
  const quorv_outcome r = call_math(c);
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.blocks_kept, 0u);
  ASSERT_TRUE(r.real_double);
  // This has to hold before the loop, which reads r.values as m by n.
  ASSERT_EQ(r.dims, (std::vector<std::size_t>{m, n}));
  int reported = 0;
  // Stops after five differing rows, so want isn't called for those left; matching rows don't
  // count towards the five.
  for (std::size_t i = 0; i < m && reported < 5; i++) {
    const vec got = row_of(r.values, m, n, i), expected = want(i);
    if (same_bits(got, expected)) continue;
    reported++;
    // The empty checks also keep row_for from indexing an operand the function doesn't take.
    ADD_FAILURE() << "row " << i << (c.x.empty() ? "" : "\n  x " + hex_row(row_for(c.x, i)))
                  << (c.y.empty() ? "" : "\n  y " + hex_row(row_for(c.y, i)))
                  << (c.k.empty() ? "" : "\n  k " + std::to_string(c.k[c.k.size() == 1 ? 0 : i]))
                  << "\n  got  " << hex_row(got) << "\n  want " << hex_row(expected);
  }
}

// Needs a nonempty c.x, since row_for reads a row of it for each result row.
void expect_mpfr(const math_case &c, mpfr_unary f) {
  expect_rows(c, [&](std::size_t i) {
    return expected_unary(f, row_for(c.x, i), c.mant_length, c.elem_count);
  });
}

void expect_mpfr(const math_case &c, mpfr_binary f) {
  expect_rows(c, [&](std::size_t i) {
    return expected_binary(f, row_for(c.x, i), row_for(c.y, i), c.mant_length, c.elem_count);
  });
}
