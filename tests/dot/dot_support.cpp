/*
 * Builds the argument list of a quorvdot call from a case, makes the call, and works out the same
 * result independently with MPFR. Both sides are held as rows-by-elem_count arrays in column-major
 * order, so they can be compared row by row. The MPFR side reduces every entry, of a matrix
 * product, a dot product or a cumulative sum, to a list of pairs of operands, whose exact products
 * are summed and rounded once. A case is only read, so a test may change one and run it again.
 */
#include "dot_support.h"

#include <memory>

#include "gateway/dot/dot_gateway.h"

namespace {

// A single one-segment number is 1-by-1 and does not count, so it goes without 'column'.
bool column_of_many(const rows_of &rows) { return rows.size() > 1 && matrix_cols(rows) == 1; }

mxArray *dims_of(std::vector<double> d) {
  mxArray *a = host::make_array(host::mx_class::double_, {1, d.size()});
  double *data = static_cast<double *>(host::real_data(a));
  for (std::size_t k = 0; k < d.size(); k++) data[k] = d[k];
  return a;
}

// The entry sum over t of x[t] * y[t], rounded once as the result is.
vec expected_entry(const std::vector<const vec *> &x, const std::vector<const vec *> &y,
                   int mant_length, int elem_count) {
  std::vector<std::unique_ptr<big_float>> terms;
  for (std::size_t t = 0; t < x.size(); t++) {
    big_float p(2), q(2);
    operand_value(*x[t], mant_length, p);
    operand_value(*y[t], mant_length, q);
    // A product of p bits by q bits needs at most p + q bits, so this precision makes the
    // multiplication exact and leaves the final sum as the one place that rounds.
    terms.emplace_back(new big_float(mpfr_get_prec(p.v) + mpfr_get_prec(q.v)));
    mpfr_mul(terms.back()->v, p.v, q.v, MPFR_RNDN);  // exact at that precision
  }
  std::vector<mpfr_ptr> ptrs;
  for (auto &t : terms) ptrs.push_back(t->v);
  // With no terms, as when k is 0, mpfr_sum gives +0, so an empty product is expected to be zero.
  return nearest_result(mant_length, elem_count, [&](mpfr_ptr r) {
    return mpfr_sum(r, ptrs.data(), static_cast<unsigned long>(ptrs.size()), MPFR_RNDN);
  });
}

// Each row's expected value into out (rows-by-elem_count, host order).
void put_row(const vec &row, std::size_t i, std::size_t rows, vec *out) {
  // Segment s of row i lies at i + s * rows: with 4 rows, segment 2 of row 1 is element 9.
  for (std::size_t s = 0; s < row.size(); s++) (*out)[i + s * rows] = row[s];
}

void expect_rows(const quorv_outcome &r, const vec &want, std::size_t rows, int elem_count,
                 const char *what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.blocks_kept, 0u);
  ASSERT_TRUE(r.real_double);
  const std::size_t n = static_cast<std::size_t>(elem_count);
  // The shape is asserted before any row is read, because row_of finds its elements from rows and
  // n.
  ASSERT_EQ(r.dims, (std::vector<std::size_t>{rows, n}));
  int reported = 0;
  // Stops after five differing entries, so that a wholly wrong result stays readable.
  for (std::size_t i = 0; i < rows && reported < 5; i++) {
    const vec got = row_of(r.values, rows, n, i), expected = row_of(want, rows, n, i);
    if (same_bits(got, expected)) continue;
    reported++;
    ADD_FAILURE() << "entry row " << i << "\n  got  " << hex_row(got) << "\n  want "
                  << hex_row(expected);
  }
}

}  // namespace

std::vector<mxArray *> inputs_of(const product_case &c) {
  std::vector<mxArray *> in{matrix_of(c.a), matrix_of(c.b), scalar(c.mant_length),
                            scalar(c.elem_count)};
  if (c.dims)
    in.push_back(dims_of({static_cast<double>(c.m), static_cast<double>(c.k),
                          static_cast<double>(c.n)}));
  // One 'column' at the end serves both operands, even if just one of them is a column.
  if (column_of_many(c.a) || column_of_many(c.b)) in.push_back(char_row("column"));
  return in;
}

std::vector<mxArray *> inputs_of(const cumsum_case &c) {
  std::vector<mxArray *> in{matrix_of(c.a), scalar(c.mant_length), scalar(c.elem_count),
                            char_row("cumsum"),
                            dims_of({static_cast<double>(c.m), static_cast<double>(c.n)})};
  if (column_of_many(c.a)) in.push_back(char_row("column"));
  return in;
}

quorv_outcome call_dot(const product_case &c) {
  return call_quorv_function(quorvdot_function, 1, inputs_of(c));
}
quorv_outcome call_dot(const cumsum_case &c) {
  return call_quorv_function(quorvdot_function, 1, inputs_of(c));
}

vec expected_product(const product_case &c) {
  if (!c.dims) {
    // The operand with a single row is repeated against the other's rows, so the other gives the
    // number of terms. If neither has exactly one row, a's count is used, and 0 gives an empty
    // sum.
    const std::size_t k = c.a.size() == 1 ? c.b.size() : c.a.size();
    std::vector<const vec *> x, y;
    for (std::size_t t = 0; t < k; t++) {
      x.push_back(&c.a[c.a.size() == 1 ? 0 : t]);
      y.push_back(&c.b[c.b.size() == 1 ? 0 : t]);
    }
    return expected_entry(x, y, c.mant_length, c.elem_count);
  }
  const std::size_t rows = c.m * c.n;
  vec out(rows * static_cast<std::size_t>(c.elem_count));
  for (std::size_t j = 0; j < c.n; j++)
    for (std::size_t i = 0; i < c.m; i++) {
      std::vector<const vec *> x, y;
      for (std::size_t t = 0; t < c.k; t++) {
        // Both operands are column-major: entry (i, t) of a is row i + t * m, so with m = 2, entry
        // (1, 2) is row 5.
        x.push_back(&c.a[i + t * c.m]);
        y.push_back(&c.b[t + j * c.k]);
      }
      put_row(expected_entry(x, y, c.mant_length, c.elem_count), i + j * c.m, rows, &out);
    }
  return out;
}

vec expected_cumsum(const cumsum_case &c) {
  const std::size_t rows = c.m * c.n;
  vec out(rows * static_cast<std::size_t>(c.elem_count));
  const vec one{1.0};
  for (std::size_t j = 0; j < c.n; j++) {
    // The lists grow by one term per row and restart with each column. Entry i is therefore summed
    // afresh from the exact terms 0 to i, never from a rounded earlier entry.
    std::vector<const vec *> x, y;
    for (std::size_t i = 0; i < c.m; i++) {
      x.push_back(&c.a[i + j * c.m]);
      y.push_back(&one);  // x * 1, exact
      put_row(expected_entry(x, y, c.mant_length, c.elem_count), i + j * c.m, rows, &out);
    }
  }
  return out;
}

void expect_product(const product_case &c) {
  // Without dims the result is a single number, whatever m and n hold.
  const std::size_t rows = c.dims ? c.m * c.n : 1;
  expect_rows(call_dot(c), expected_product(c), rows, c.elem_count,
              c.dims ? "matrix product" : "dot product");
}

void expect_cumsum(const cumsum_case &c) {
  expect_rows(call_dot(c), expected_cumsum(c), c.m * c.n, c.elem_count, "cumulative sums");
}
