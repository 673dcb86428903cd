/*
 * Runs one op_call through the function under test and through the MPFR reference, then compares
 * the two results row by row. inputs_of builds the argument list, call_op makes the call, and
 * expected_rows lays the reference rows out in the same column-major shape. row_count and pick
 * share one rule, that an operand of a single row is paired with every row of the other, so they
 * must change together.
 */
#include "ops_support.h"

#include <algorithm>
#include <cstdio>

#include "gateway/ops/ops_gateway.h"

std::size_t matrix_cols(const rows_of &rows) {
  std::size_t cols = 0;
  for (const vec &r : rows) cols = std::max(cols, r.size());
  return cols;
}

// Rows may differ in length: shorter ones are filled with zeros on the right, which leaves their
// value as it was. Storage is by columns, so with 3 rows, segment 2 of row 1 lands at 1 + 2 * 3 =
// 7.
mxArray *matrix_of(const rows_of &rows) {
  const std::size_t cols = matrix_cols(rows);
  mxArray *a = host::make_array(host::mx_class::double_, {rows.size(), cols});
  double *data = static_cast<double *>(host::real_data(a));
  for (std::size_t i = 0; i < rows.size(); i++)
    for (std::size_t k = 0; k < cols; k++)
      data[i + k * rows.size()] = k < rows[i].size() ? rows[i][k] : 0.0;
  return a;
}

// Undoes that layout for row i; rows is the stride between neighbouring segments.
vec row_of(const vec &values, std::size_t rows, std::size_t cols, std::size_t i) {
  vec r(cols);
  for (std::size_t k = 0; k < cols; k++) r[k] = values[i + k * rows];
  return r;
}

namespace {

// With 1 row in a and 12 in b the result has 12 rows, and likewise the other way round.
std::size_t row_count(const op_call &c) {
  if (!binary(c.op) || c.b.size() == 1) return c.a.size();
  return c.a.size() == 1 ? c.b.size() : std::max(c.a.size(), c.b.size());
}

const vec &pick(const rows_of &rows, std::size_t i) { return rows[rows.size() == 1 ? 0 : i]; }

}  // namespace

// The arguments are positional, so the order of these pushes matters. A mant_length_in of 0 or
// less means the argument is left out, and cmp takes no elem_count.
std::vector<mxArray *> inputs_of(const op_call &c) {
  std::vector<mxArray *> in{matrix_of(c.a)};
  if (binary(c.op)) in.push_back(matrix_of(c.b));
  if (c.mant_length_in > 0) in.push_back(scalar(static_cast<double>(c.mant_length_in)));
  in.push_back(scalar(c.mant_length));
  if (c.op != ref_op::cmp) in.push_back(scalar(c.elem_count));
  // M one-segment numbers make a column, which takes the option.
  const auto column_of_many = [](const rows_of &rows) {
    return rows.size() > 1 && matrix_cols(rows) == 1;
  };
  if (column_of_many(c.a) || (binary(c.op) && column_of_many(c.b))) in.push_back(char_row("column"));
  return in;
}

quorv_outcome call_op(const op_call &c) { return call_quorv_function(entry_of(c.op), 1, inputs_of(c)); }

vec expected_rows(const op_call &c) {
  const std::size_t m = row_count(c);
  const std::size_t n = c.op == ref_op::cmp ? 1 : static_cast<std::size_t>(c.elem_count);
  const long long l_in = c.mant_length_in > 0 ? c.mant_length_in : c.mant_length;
  vec out(m * n);
  for (std::size_t i = 0; i < m; i++) {
    const vec &a = pick(c.a, i);
    // For round and sqrt, a is passed twice: the reference does not read its second row there, and
    // c.b may be empty, which pick could not index.
    const vec r = c.op == ref_op::cmp
                      ? vec{expected_compare(a, pick(c.b, i), c.mant_length)}
                      : expected_result(c.op, a, binary(c.op) ? pick(c.b, i) : a, l_in,
                                        c.mant_length, c.elem_count);
    for (std::size_t k = 0; k < n; k++) out[i + k * m] = r[k];
  }
  return out;
}

// The ASSERT lines leave this function at once, so values are read only after the call has
// succeeded. The shape is checked before row_of, which indexes r.values as m by n.
void expect_reference(const op_call &c) {
  const std::size_t m = row_count(c);
  const std::size_t n = c.op == ref_op::cmp ? 1 : static_cast<std::size_t>(c.elem_count);
  SCOPED_TRACE(std::string(op_name(c.op)) + " at mant_length " + std::to_string(c.mant_length) +
               (c.mant_length_in > 0 ? " from " + std::to_string(c.mant_length_in) : "") +
               ", elem_count " + std::to_string(c.elem_count) + ", " + std::to_string(m) + " rows");
  const quorv_outcome r = call_op(c);
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.blocks_kept, 0u);
  ASSERT_TRUE(r.real_double);
  ASSERT_EQ(r.dims, (std::vector<std::size_t>{m, n}));
  const vec want = expected_rows(c);
  int reported = 0;
  // Stops after five differing rows, so that one broken case does not flood the log.
  for (std::size_t i = 0; i < m && reported < 5; i++) {
    const vec got = row_of(r.values, m, n, i), expected = row_of(want, m, n, i);
    if (same_bits(got, expected)) continue;
    reported++;
    ADD_FAILURE() << "row " << i << "\n  a " << hex_row(pick(c.a, i))
                  << (binary(c.op) ? "\n  b " + hex_row(pick(c.b, i)) : "") << "\n  got  "
                  << hex_row(got) << "\n  want " << hex_row(expected);
  }
}
