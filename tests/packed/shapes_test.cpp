// Implicit expansion: the result's size, and each of its elements the
// operation on the elements the subscripts pick (a dimension of 1 repeats),
// against quorvadd and quorvcmp on operands expanded index by index here.
#include <gtest/gtest.h>

#include "gateway/ops/ops_gateway.h"
#include "packed_support.h"

namespace {

// Runs plus, lt and ge through call_packed on operands of different sizes. For each row of the
// table, random segments are packed at the operands' own sizes for the call under test, while
// expanded() repeats the same segments to the result's full size for the reference functions,
// which work row by row. Sums must then agree bit for bit, and lt must be true just where the
// reference comparison is negative. The second test takes pairs that differ in a dimension where
// neither is 1 and expects the exact error text.
struct shape_case {
  dims_of_array a, b, result;
  // A double operand is drawn with one segment an element and 53 bits, the others with N segments
  // of L bits.
  bool a_double, b_double;
};

const shape_case cases[] = {
    {{1, 1}, {2, 3}, {2, 3}, false, false},
    {{2, 3}, {1, 1}, {2, 3}, false, false},
    {{1, 3}, {2, 1}, {2, 3}, false, false},
    {{2, 1}, {1, 3}, {2, 3}, false, false},
    {{2, 1, 4}, {1, 3}, {2, 3, 4}, false, false},
    {{3, 1, 2}, {1, 4, 2}, {3, 4, 2}, false, false},
    {{1, 1, 1, 2}, {3, 1}, {3, 1, 1, 2}, false, false},
    // Trailing 1s past the second dimension are dropped from the result.
    {{2, 3}, {2, 3, 1, 1}, {2, 3}, false, false},
    {{2, 3, 1}, {1, 1}, {2, 3}, false, false},
    // Empty: a 0 against a 1 is 0.
    {{0, 3}, {1, 3}, {0, 3}, false, false},
    {{1, 0}, {2, 1}, {2, 0}, false, false},
    {{1, 1}, {0, 0}, {0, 0}, false, false},
    {{0, 1, 2}, {1, 5}, {0, 5, 2}, false, false},
    // Doubles of their own sizes on either side.
    {{1, 3}, {2, 1}, {2, 3}, true, false},
    {{2, 1, 2}, {1, 3}, {2, 3, 2}, false, true},
    {{1, 1}, {2, 2}, {2, 2}, true, false},
    {{0, 0}, {1, 1}, {0, 0}, true, false},
    {{2, 1, 3}, {1, 4}, {2, 4, 3}, true, false},
    {{1, 4, 1, 2}, {3, 1}, {3, 4, 1, 2}, false, true},
};

// A 0 in any dimension makes the count 0, and an empty list counts as 1.
std::size_t count_of(const dims_of_array &d) {
  double n = 1;
  for (double x : d) n *= x;
  return static_cast<std::size_t>(n);
}

// Dimensions past the end of the list are 1, so size lists of different lengths can be walked
// together.
double dim(const dims_of_array &d, std::size_t k) { return k < d.size() ? d[k] : 1; }

// The rows of x (segs of cols segments a row) that the result's rows read,
// worked out from the result's subscripts.
vec expanded(const vec &segs, const dims_of_array &own, std::size_t cols,
             const dims_of_array &result) {
  const std::size_t rows = count_of(result), own_rows = count_of(own);
  vec out(rows * cols);
  for (std::size_t i = 0; i < rows; i++) {
    // Peels the subscripts off i, first dimension fastest, and rebuilds the row number in x from
    // them. For own 2x1x4 and result 2x3x4, row 9 has subscripts 1, 1, 1 from 0: from gets 1 * 1,
    // nothing for the dimension of 1, then 1 * 2, so it reads row 3.
    std::size_t rest = i, from = 0, stride = 1;
    for (std::size_t k = 0; k < result.size() || k < own.size(); k++) {
      const std::size_t n = static_cast<std::size_t>(dim(result, k));
      const std::size_t sub = n ? rest % n : 0;
      rest = n ? rest / n : 0;
      // Leaving the subscript out here is what repeats a dimension of 1.
      if (dim(own, k) != 1) from += sub * stride;
      stride *= static_cast<std::size_t>(dim(own, k));
    }
    // Segments are stored by column, so the step between an element's segments is rows in out but
    // own_rows in segs.
    for (std::size_t c = 0; c < cols; c++) out[i + c * rows] = segs[from + c * own_rows];
  }
  return out;
}

std::vector<mxArray *> inputs(const char *op, const shape_case &c, const vec &a, const vec &b,
                              int L, int N) {
  // Each operand keeps its own size, so the expansion is left to the call under test.
  return binary_inputs(op, operand_input(a, c.a, c.a_double, L, N), c.a_double,
                       operand_input(b, c.b, c.b_double, L, N), c.b_double);
}

TEST(PackedShapes, ExpansionPicksTheSubscriptsElements) {
  // One generator serves the whole table, so adding a case changes the data of those after it.
  random_source g(3101);
  const int L = 22, N = 3;
  for (const shape_case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.a) + " and " + testing::PrintToString(c.b));
    const std::size_t na = c.a_double ? 1 : N, nb = c.b_double ? 1 : N;
    const vec a = random_segs(g, count_of(c.a), c.a_double ? 53 : L, static_cast<int>(na));
    const vec b = random_segs(g, count_of(c.b), c.b_double ? 53 : L, static_cast<int>(nb));
    const std::size_t rows = count_of(c.result);
    const vec ea = expanded(a, c.a, na, c.result), eb = expanded(b, c.b, nb, c.result);

    const packed_outcome sum = call_packed(1, inputs("plus", c, a, b, L, N));
    ASSERT_FALSE(sum.failed) << sum.error;
    const unpacked u = unpack(sum.values);
    EXPECT_EQ(u.dims, c.result);
    // The sum has N segments an element even where one operand is a double.
    EXPECT_EQ(u.segs.size(), rows * N);
    // An empty result has no rows to compare, so only its size is checked.
    if (rows > 0) {
      const quorv_outcome want = call_quorv_function(
          quorvadd_function, 1,
          {matrix_from(ea, rows, na), matrix_from(eb, rows, nb), scalar(L), scalar(N),
           char_row("column")});
      ASSERT_FALSE(want.failed) << want.error;
      EXPECT_TRUE(same_bits(u.segs, want.values));
    }

    const packed_outcome less = call_packed(1, inputs("lt", c, a, b, L, N));
    ASSERT_FALSE(less.failed) << less.error;
    EXPECT_TRUE(less.logical);
    // The sizes in the table are doubles and are converted to compare with the outcome's.
    EXPECT_EQ(less.dims, std::vector<std::size_t>(c.result.begin(), c.result.end()));
    if (rows > 0) {
      const quorv_outcome signs = call_quorv_function(
          quorvcmp_function, 1,
          {matrix_from(ea, rows, na), matrix_from(eb, rows, nb), scalar(L), char_row("column")});
      ASSERT_FALSE(signs.failed) << signs.error;
      for (std::size_t i = 0; i < rows; i++)
        EXPECT_EQ(less.values[i], signs.values[i] < 0 ? 1 : 0) << "element " << i;
    }
  }
}

TEST(PackedShapes, IncompatibleSizesAreRefused) {
  struct refused {
    dims_of_array a, b;
    const char *message;
  };
  const refused table[] = {
      {{2, 3}, {3, 2}, "quorvin: operands must have compatible sizes, not 2x3 and 3x2"},
      {{2, 1, 3}, {1, 2, 2}, "quorvin: operands must have compatible sizes, not 2x1x3 and 1x2x2"},
      {{0, 1}, {2, 1}, "quorvin: operands must have compatible sizes, not 0x1 and 2x1"},
      {{2, 3, 2}, {2, 3, 3}, "quorvin: operands must have compatible sizes, not 2x3x2 and 2x3x3"},
  };
  for (const refused &t : table)
    for (const char *op : {"plus", "ge"}) {
      SCOPED_TRACE(t.message);
      // The elements are all 1.0, since the sizes alone must decide the refusal.
      const packed_outcome r = call_packed(
          1, {char_row(op), packed(vec(count_of(t.a), 1.0), t.a, 53, 1),
              packed(vec(count_of(t.b), 1.0), t.b, 53, 1)});
      EXPECT_TRUE(r.failed);
      EXPECT_EQ(r.error, t.message);
      // A refused call must not keep blocks either.
      EXPECT_EQ(r.blocks_kept, 0u);
    }
}

}  // namespace
