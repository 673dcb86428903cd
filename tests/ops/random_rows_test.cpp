// Every function against MPFR on random rows: canonical numbers, any
// doubles, quorvsum's own outputs, zeros and special values, many to a
// call, at every mant_length class (1, 22, 52, 53) and several counts.
#include <gtest/gtest.h>

#include "ops_rows.h"

namespace {

const ref_op all_ops[] = {ref_op::round, ref_op::add, ref_op::sub, ref_op::mul,
                          ref_op::div,   ref_op::sqrt, ref_op::cmp};
const int lengths[] = {1, 22, 52, 53};
const int counts[] = {1, 2, 5, 17};

TEST(OpsReference, RandomRowsOfEveryFunction) {
  random_source g(21);
  for (ref_op op : all_ops)
    for (int L : lengths)
      for (int N : counts) {
        const auto draw = [&] { return any_row(g, L, N); };
        expect_reference({op, draw_rows(24, draw), draw_rows(24, draw), L, N});
      }
}

TEST(OpsReference, OperandsOfDifferentSegmentCounts) {
  // A short operand against a long one, and results shorter and longer
  // than either.
  random_source g(5);
  for (ref_op op : all_ops)
    for (int L : lengths) {
      const auto shortest = [&] { return random_canonical(g, L, 1, -20, 20); };
      const auto longest = [&] { return random_canonical(g, L, 40, -20, 20); };
      for (int N : {1, 3, 60}) {
        expect_reference({op, draw_rows(8, shortest), draw_rows(8, longest), L, N});
        expect_reference({op, draw_rows(8, longest), draw_rows(8, shortest), L, N});
      }
    }
}

TEST(OpsReference, OneRowStandsForEveryRow) {
  random_source g(8);
  for (ref_op op : all_ops) {
    if (op == ref_op::round || op == ref_op::sqrt) continue;
    const auto draw = [&] { return any_row(g, 22, 4); };
    expect_reference({op, draw_rows(1, draw), draw_rows(30, draw), 22, 4});
    expect_reference({op, draw_rows(30, draw), draw_rows(1, draw), 22, 4});
    expect_reference({op, draw_rows(1, draw), draw_rows(1, draw), 22, 4});
  }
}

TEST(OpsReference, NoRows) {
  // 0-by-n operands make 0-by-elem_count results (0-by-1 for quorvcmp),
  // against one row as well.
  for (ref_op op : all_ops) {
    expect_reference({op, rows_of{}, rows_of{}, 22, 3});
    if (op != ref_op::round && op != ref_op::sqrt) expect_reference({op, rows_of{}, rows_of{{1.5}}, 22, 3});
  }
}

TEST(OpsReference, ManyRowsInOneCall) {
  random_source g(4000);
  for (ref_op op : all_ops) {
    const auto draw = [&] { return any_row(g, 52, 3); };
    expect_reference({op, draw_rows(2000, draw), draw_rows(2000, draw), 52, 3});
  }
}

TEST(OpsReference, QuorvsumOutputsAndAnyDoubles) {
  // Not normal: segments that overlap, signs that change, subnormal and
  // signed-zero segments, segments far from the first.
  random_source g(77);
  for (ref_op op : all_ops)
    for (int L : lengths)
      for (int N : {1, 4, 9}) {
        const auto sums = [&] { return sum_output(g, L, g.between(1, 8), -30, 30); };
        const auto doubles = [&] { return random_segments(g, g.between(1, 12), -1074, 60); };
        expect_reference({op, draw_rows(16, sums), draw_rows(16, sums), L, N});
        expect_reference({op, draw_rows(16, doubles), draw_rows(16, sums), L, N});
        expect_reference({op, draw_rows(16, sums), draw_rows(16, doubles), L, N});
      }
}

TEST(OpsReference, SegmentsFarApart) {
  // A leading segment and a few others hundreds of segments below it, of
  // either sign: the sum's window and the exact products must reach them.
  random_source g(300);
  for (ref_op op : all_ops)
    for (int L : {1, 22, 53}) {
      const auto spread = [&] {
        vec q(static_cast<std::size_t>(g.between(2, 400)), 0.0);
        q[0] = random_canonical(g, L, 1, -10, 10)[0];
        for (int k = g.between(1, 3); k > 0; k--)
          q[static_cast<std::size_t>(g.between(1, static_cast<int>(q.size()) - 1))] =
              random_segments(g, 1, -20, 20)[0];
        return q;
      };
      expect_reference({op, draw_rows(10, spread), draw_rows(10, spread), L, 3});
    }
}

TEST(OpsReference, RoundBetweenMantLengths) {
  // quorvround(Q, mant_length_in, mant_length_out, N): Q read at any
  // mant_length quorv2str reads, shorter or longer than the result's.
  random_source g(54);
  for (long long l_in : {1ll, 3ll, 30ll, 53ll, 54ll, 100ll, 1000ll, 100000ll})
    for (int L : lengths)
      for (int N : {1, 3, 12}) {
        const auto doubles = [&] { return random_segments(g, g.between(1, 6), -200, 200); };
        const auto canonical = [&] {
          return l_in <= 53 ? random_canonical(g, static_cast<int>(l_in), g.between(1, 30), -50, 50)
                            : random_segments(g, 3, -10, 10);
        };
        expect_reference({ref_op::round, draw_rows(12, doubles), {}, L, N, l_in});
        expect_reference({ref_op::round, draw_rows(12, canonical), {}, L, N, l_in});
      }
}

TEST(OpsReference, OneSegmentNumbersInAColumn) {
  // With 'column' an M-by-1 operand holds M one-segment numbers: the
  // results of those numbers as rows.
  random_source g(11);
  const rows_of a = draw_rows(6, [&] { return random_segments(g, 1, -30, 30); });
  const rows_of b = draw_rows(6, [&] { return random_segments(g, 1, -30, 30); });
  vec a_column, b_column;
  for (std::size_t i = 0; i < a.size(); i++) {
    a_column.push_back(a[i][0]);
    b_column.push_back(b[i][0]);
  }
  for (ref_op op : all_ops) {
    SCOPED_TRACE(op_name(op));
    const op_call c{op, a, b, 53, 2};
    std::vector<mxArray *> in{column(a_column)};
    if (op != ref_op::round && op != ref_op::sqrt) in.push_back(column(b_column));
    in.push_back(scalar(53));
    if (op != ref_op::cmp) in.push_back(scalar(2));
    in.push_back(char_row("column"));
    const quorv_outcome r = call_quorv_function(entry_of(op), 1, in);
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(same_bits(r.values, expected_rows(c)));
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

}  // namespace
