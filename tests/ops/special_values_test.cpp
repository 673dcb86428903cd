// The functions on NaN, infinities and zeros: the hand-checked table of
// tests/data/ops_special.txt, each row through the gateway and through
// the MPFR reference, which must agree with it.
#include <gtest/gtest.h>

#include <map>

#include "ops_support.h"

namespace {

ref_op function_named(const std::string &name) {
  static const std::map<std::string, ref_op> names = {
      {"quorvround", ref_op::round}, {"quorvadd", ref_op::add},   {"quorvsub", ref_op::sub},
      {"quorvmul", ref_op::mul},     {"quorvdiv", ref_op::div},   {"quorvsqrt", ref_op::sqrt},
      {"quorvcmp", ref_op::cmp}};
  return names.at(name);
}

TEST(OpsSpecialValues, HandCheckedTable) {
  const auto table = read_table("ops_special.txt");
  ASSERT_GT(table.size(), 50u);
  for (const auto &cells : table) {
    ASSERT_EQ(cells.size(), 6u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const ref_op op = function_named(cells[1]);
    const rows_of a{parse_vector(cells[2])};
    const rows_of b = cells[3] == "-" ? rows_of{} : rows_of{parse_vector(cells[3])};
    const op_call c{op, a, b, static_cast<int>(parse_value(cells[4])), 3};
    vec want(op == ref_op::cmp ? 1 : 3, 0.0);
    want[0] = parse_value(cells[5]);
    const quorv_outcome r = call_op(c);
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(same_bits(r.values, want)) << "got " << hex_row(r.values);
    EXPECT_EQ(r.blocks_kept, 0u);
    EXPECT_TRUE(same_bits(expected_rows(c), want)) << "the reference gives " << hex_row(expected_rows(c));
  }
}

}  // namespace
