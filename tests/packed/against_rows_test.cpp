// Every operation of quorvpacked against the row functions' own plug-ins
// on the same rows: quorvadd, quorvsub, quorvmul and quorvdiv bit for bit,
// quorvcmp's signs for the comparisons, with operands of the same size, a
// scalar on either side, and doubles on either side.
#include <gtest/gtest.h>

#include "gateway/ops/ops_gateway.h"
#include "../decimal/memory_sweep.h"
#include "../ops/ops_rows.h"
#include "packed_support.h"

namespace {

struct arithmetic_op {
  const char *name;
  host::entry_fn reference;
  bool swapped;  // the reference takes B first (ldivide)
};
const arithmetic_op arithmetic[] = {
    {"plus", quorvadd_function, false},    {"minus", quorvsub_function, false},
    {"times", quorvmul_function, false},   {"rdivide", quorvdiv_function, false},
    {"ldivide", quorvdiv_function, true},
};

struct comparison_op {
  const char *name;
  bool (*holds)(double sign);  // of quorvcmp's sign of A - B
};
const comparison_op comparisons[] = {
    {"eq", [](double c) { return c == 0; }}, {"ne", [](double c) { return !(c == 0); }},
    {"lt", [](double c) { return c < 0; }},  {"le", [](double c) { return c <= 0; }},
    {"gt", [](double c) { return c > 0; }},  {"ge", [](double c) { return c >= 0; }},
};

// The precisions: the longest segment, the shortest, the type's default,
// and one-segment doubles.
const int precisions[][2] = {{22, 5}, {53, 1}, {1, 9}, {30, 3}, {53, 4}};

// One operand: its segs, rows and size, and whether it goes as a double.
struct side {
  vec segs;
  std::size_t rows;
  dims_of_array dims;
  bool is_double;
};

std::vector<mxArray *> packed_inputs(const char *op, const side &a, const side &b, int L, int N) {
  return binary_inputs(op, operand_input(a.segs, a.dims, a.is_double, L, N), a.is_double,
                       operand_input(b.segs, b.dims, b.is_double, L, N), b.is_double);
}

// The reference's operand: one number a row, with 'column' for one segment.
mxArray *rows_input(const side &s, int N) {
  return matrix_from(s.segs, s.rows, s.is_double ? 1 : static_cast<std::size_t>(N));
}

// The pairs of sides each test runs: 40 rows against 40, a scalar on
// either side, and a double on either side.
std::vector<std::pair<side, side>> sides(random_source &g, int L, int N) {
  const dims_of_array grid = {5, 8}, one = {1, 1};
  auto draw = [&](const dims_of_array &d, bool is_double) {
    const std::size_t rows = static_cast<std::size_t>(d[0] * d[1]);
    return side{random_segs(g, rows, is_double ? 53 : L, is_double ? 1 : N), rows, d, is_double};
  };
  return {{draw(grid, false), draw(grid, false)}, {draw(grid, false), draw(one, false)},
          {draw(one, false), draw(grid, false)},  {draw(grid, true), draw(grid, false)},
          {draw(grid, false), draw(one, true)},   {draw(one, false), draw(one, false)}};
}

TEST(PackedRows, ArithmeticIsTheRowFunctions) {
  random_source g(3001);
  for (const auto &p : precisions) {
    const int L = p[0], N = p[1];
    for (const auto &ab : sides(g, L, N))
      for (const arithmetic_op &op : arithmetic) {
        const side &a = ab.first, &b = ab.second;
        SCOPED_TRACE(std::string(op.name) + " L=" + std::to_string(L) + " N=" +
                     std::to_string(N) + " rows " + std::to_string(a.rows) + " and " +
                     std::to_string(b.rows) + (a.is_double ? " A double" : "") +
                     (b.is_double ? " B double" : ""));
        const packed_outcome r = call_packed(1, packed_inputs(op.name, a, b, L, N));
        const side &x = op.swapped ? b : a, &y = op.swapped ? a : b;
        const quorv_outcome want = call_quorv_function(
            op.reference, 1,
            {rows_input(x, N), rows_input(y, N), scalar(L), scalar(N), char_row("column")});
        ASSERT_FALSE(r.failed) << r.error;
        ASSERT_FALSE(want.failed) << want.error;
        EXPECT_FALSE(r.logical);
        const unpacked u = unpack(r.values);
        EXPECT_TRUE(same_bits(u.segs, want.values));
        EXPECT_EQ(u.dims, a.rows >= b.rows ? a.dims : b.dims);
        EXPECT_EQ(u.mant_length, L);
        EXPECT_EQ(u.elem_count, N);
        EXPECT_EQ(r.blocks_kept, 0u);
      }
  }
}

TEST(PackedRows, ComparisonsAreQuorvcmpsSigns) {
  random_source g(3002);
  for (const auto &p : precisions) {
    const int L = p[0], N = p[1];
    for (const auto &ab : sides(g, L, N)) {
      side a = ab.first, b = ab.second;
      // Equal rows too, in other forms where they have several segments.
      if (a.rows == b.rows && !a.is_double && !b.is_double)
        for (std::size_t i = 0; i < a.rows; i += 3)
          for (int k = 0; k < N; k++) b.segs[i + k * b.rows] = a.segs[i + k * a.rows];
      const quorv_outcome signs = call_quorv_function(
          quorvcmp_function, 1, {rows_input(a, N), rows_input(b, N), scalar(L), char_row("column")});
      ASSERT_FALSE(signs.failed) << signs.error;
      for (const comparison_op &op : comparisons) {
        SCOPED_TRACE(std::string(op.name) + " L=" + std::to_string(L) + " N=" +
                     std::to_string(N) + " rows " + std::to_string(a.rows) + " and " +
                     std::to_string(b.rows));
        const packed_outcome r = call_packed(1, packed_inputs(op.name, a, b, L, N));
        ASSERT_FALSE(r.failed) << r.error;
        EXPECT_TRUE(r.logical);
        ASSERT_EQ(r.values.size(), signs.values.size());
        for (std::size_t i = 0; i < r.values.size(); i++)
          EXPECT_EQ(r.values[i], op.holds(signs.values[i]) ? 1 : 0) << "row " << i;
        const dims_of_array &d = a.rows >= b.rows ? a.dims : b.dims;
        EXPECT_EQ(r.dims, std::vector<std::size_t>(d.begin(), d.end()));
        EXPECT_EQ(r.blocks_kept, 0u);
      }
    }
  }
}

// -A negates every segment, NaNs included, and keeps the header; a zero
// segment stays +0 (the normal form has no -0 chunk), so -A of a number
// in normal form is in normal form.
TEST(PackedRows, UminusNegatesEverySegment) {
  random_source g(3003);
  for (const auto &p : precisions) {
    const int L = p[0], N = p[1];
    const dims_of_array dims = {2, 1, 3};
    vec segs = random_segs(g, 6, L, N);
    segs[0] = 0.0;
    segs[1] = std::nan("");
    const packed_outcome r = call_packed(1, {char_row("uminus"), packed(segs, dims, L, N)});
    ASSERT_FALSE(r.failed) << r.error;
    vec minus = negated(segs);
    for (double &x : minus)
      if (x == 0) x = 0.0;
    EXPECT_TRUE(same_bits(r.values, packed_column(minus, dims, L, N)));
  }
}

// Running out of memory anywhere (the expanded copies, the signs, the row
// functions' own heap) ends the call with the host's message and nothing
// kept; an operation on operands of one size, or with a scalar, takes no
// block of the host at all.
struct PackedMemory : capped {};

TEST_F(PackedMemory, EveryCapEndsCleanly) {
  random_source g(3004);
  const vec a = random_segs(g, 6, 22, 3), b = random_segs(g, 2, 22, 3);
  for (const char *op : {"plus", "times", "rdivide", "lt", "ne"})
    sweep<packed_outcome>(op, [&] {
      return call_packed(1, {char_row(op), packed(a, {1, 2, 3}, 22, 3), packed(b, {2, 1}, 22, 3)});
    });
}

TEST_F(PackedMemory, SameSizeAndScalarsTakeNoBlock) {
  random_source g(3005);
  const vec a = random_segs(g, 6, 22, 5), b = random_segs(g, 6, 22, 5), s = random_segs(g, 1, 22, 5);
  host::set_alloc_limit(0);
  for (const char *op : {"plus", "minus", "times", "rdivide", "ldivide"}) {
    SCOPED_TRACE(op);
    EXPECT_FALSE(call_packed(1, {char_row(op), packed(a, {2, 3}, 22, 5), packed(b, {2, 3}, 22, 5)}).failed);
    EXPECT_FALSE(call_packed(1, {char_row(op), packed(a, {2, 3}, 22, 5), packed(s, {1, 1}, 22, 5)}).failed);
    EXPECT_FALSE(call_packed(1, {char_row(op), scalar(2), packed(a, {2, 3}, 22, 5), char_row("a_double")}).failed);
  }
}

}  // namespace
