// The hand-checked cases of tests/data/dot_cases.txt: each call's result,
// and the reference's, against the table.
#include <gtest/gtest.h>

#include <sstream>

#include "dot_support.h"

namespace {

// "1 0;2 0" as rows of segments; "-" for none.
rows_of parse_rows(const std::string &cell) {
  rows_of rows;
  // Without this test "-" would be handed to parse_vector as if it were a number.
  if (cell == "-") return rows;
  std::stringstream s(cell);
  std::string row;
  while (std::getline(s, row, ';')) rows.push_back(parse_vector(row));
  return rows;
}

// The rows as a result: rows-by-n in the host's order.
vec as_result(const rows_of &rows, std::size_t n) {
  // Starts from zeros, so a row written with fewer than n segments is padded; segments past n are
  // dropped. "1 0;2 0" with n = 2 becomes 1, 2, 0, 0.
  vec out(rows.size() * n, 0.0);
  for (std::size_t i = 0; i < rows.size(); i++)
    for (std::size_t k = 0; k < n && k < rows[i].size(); k++) out[i + k * rows.size()] = rows[i][k];
  return out;
}

TEST(DotTable, HandCheckedCases) {
  const auto table = read_table("dot_cases.txt");
  ASSERT_GT(table.size(), 20u);
  for (const auto &cells : table) {
    // The cells are, in order, the case's name, its kind, A, B, mant_length, elem_count, dims and
    // the expected rows.
    ASSERT_EQ(cells.size(), 8u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const int l = static_cast<int>(parse_value(cells[4])), n = static_cast<int>(parse_value(cells[5]));
    const vec dims = cells[6] == "-" ? vec{} : parse_vector(cells[6]);
    const vec want = as_result(parse_rows(cells[7]), static_cast<std::size_t>(n));
    quorv_outcome r;
    vec reference;
    if (cells[1] == "cumsum") {
      // Checked before dims is indexed, as "-" leaves it empty.
      ASSERT_EQ(dims.size(), 2u);
      const cumsum_case c{parse_rows(cells[2]), l, n, static_cast<std::size_t>(dims[0]),
                          static_cast<std::size_t>(dims[1])};
      r = call_dot(c);
      reference = expected_cumsum(c);
    } else {
      product_case c{parse_rows(cells[2]), parse_rows(cells[3]), l, n};
      // A kind other than "cumsum" and "matrix" runs as a dot product, and its dims cell is then
      // not used.
      c.dims = cells[1] == "matrix";
      if (c.dims) {
        ASSERT_EQ(dims.size(), 3u);
        c.m = static_cast<std::size_t>(dims[0]);
        c.k = static_cast<std::size_t>(dims[1]);
        c.n = static_cast<std::size_t>(dims[2]);
      }
      r = call_dot(c);
      reference = expected_product(c);
    }
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.blocks_kept, 0u);
    EXPECT_TRUE(same_bits(r.values, want)) << "got " << hex_row(r.values);
    // The reference is held to the table as well, so a mistake shared by quorvdot and the
    // reference still shows here.
    EXPECT_TRUE(same_bits(reference, want)) << "the reference gives " << hex_row(reference);
  }
}

}  // namespace
