// Sums across the whole double range, and with infinities and NaN, as whole
// calls at every display level (tests/data/ieee_range.txt): the stages scale
// by powers of two as ldexp does, and a raw sum that is not finite gives
// the value IEEE addition gives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../arith/exact_value.h"
#include "gateway_support.h"

namespace {

struct range_row {
  std::string name;
  int mant_length, elem_count;
  vec a, b;
  std::string output;  // the segments, or "= N"
};

std::vector<range_row> rows() {
  std::vector<range_row> out;
  for (const auto &cells : read_table("ieee_range.txt"))
    out.push_back({cells[0], std::stoi(cells[1]), std::stoi(cells[2]), parse_vector(cells[3]),
                   parse_vector(cells[4]), cells[5]});
  return out;
}

// Whether the n segments of sum are finite and worth exactly a + b.
::testing::AssertionResult worth_the_sum(const range_row &row, const vec &sum, std::size_t n) {
  if (sum.size() != n) return ::testing::AssertionFailure() << sum.size() << " segments";
  for (double x : sum)
    if (!std::isfinite(x)) return ::testing::AssertionFailure() << bits_of(sum);
  exact want, term, got;
  value_of(row.a, row.mant_length, false, want);
  value_of(row.b, row.mant_length, false, term);
  mpfr_add(want.v, want.v, term.v, MPFR_RNDN);
  value_of(sum, row.mant_length, false, got);
  if (mpfr_equal_p(want.v, got.v)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "worth another value: " << bits_of(sum);
}

TEST(IeeeRange, EveryDisplayLevelGivesTheTablesOutput) {
  for (const range_row &row : rows()) {
    for (int display = 0; display <= 3; display++) {
      SCOPED_TRACE(row.name + ", display " + std::to_string(display));
      const call_outcome r = quorvsum(1, {::row(row.a), ::row(row.b), scalar(row.mant_length),
                                          scalar(row.elem_count), scalar(display)});
      ASSERT_FALSE(r.failed) << r.error;
      if (row.output.rfind("= ", 0) == 0)
        EXPECT_TRUE(worth_the_sum(row, r.outputs[0], std::stoul(row.output.substr(2))));
      else
        EXPECT_EQ(bits_of(r.outputs[0]), bits_of(parse_vector(row.output)));
    }
  }
}

}  // namespace
