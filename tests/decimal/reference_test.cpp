// The MPFR reference of the other tests, held to the hand-checked tables:
// where they agree, a difference between a call and MPFR is the call's.
#include <gtest/gtest.h>

#include <cmath>

#include "mpfr_reference.h"

namespace {

TEST(Reference, Quorv2strTable) {
  for (const auto &cells : read_table("decimal_quorv2str.txt")) {
    if (cells[4].rfind("error: ", 0) == 0) continue;
    SCOPED_TRACE(cells[0]);
    const vec q = parse_vector(cells[1]);
    const long long mant_length = static_cast<long long>(parse_value(cells[2]));
    if (cells[3] == "-")
      EXPECT_EQ(expected_exact(q, mant_length), cells[4]);
    else
      EXPECT_EQ(expected_rounded(q, mant_length, static_cast<int>(parse_value(cells[3]))), cells[4]);
  }
}

// Texts in the syntax MPFR reads the same way: no blanks, Inf or NaN.
bool plain_number(const std::string &quoted) {
  for (std::size_t k = 1; k + 1 < quoted.size(); k++)
    if (std::string("0123456789.eE+-").find(quoted[k]) == std::string::npos) return false;
  return quoted.size() > 2;
}

TEST(Reference, Str2quorvTable) {
  for (const auto &cells : read_table("decimal_str2quorv.txt")) {
    if (cells[4].rfind("error: ", 0) == 0 || !plain_number(cells[1])) continue;
    SCOPED_TRACE(cells[0]);
    const vec want = parse_vector(cells[4]);
    const vec got = expected_nearest(cells[1].substr(1, cells[1].size() - 2),
                                     static_cast<int>(parse_value(cells[2])),
                                     static_cast<int>(parse_value(cells[3])));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); k++) EXPECT_EQ(got[k], want[k]) << "segment " << k;
  }
}

}  // namespace
