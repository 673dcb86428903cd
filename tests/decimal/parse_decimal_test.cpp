// parse_decimal, the reader under str2quorv: what it hands on of a text the
// grammar takes. Which texts it refuses is the str2quorv table's part.
#include <gtest/gtest.h>

#include <cstring>

#include "decimal/decimal.h"

namespace {

struct parsed_case {
  const char *text;
  int kind;
  bool negative;
  const char *int_digits, *frac_digits;
  std::int64_t exponent;
};

TEST(ParseDecimal, PartsOfTheText) {
  const std::int64_t cap = 4000000000000000000ll;
  const parsed_case cases[] = {
      {"1", decimal_finite, false, "1", "", 0},
      {"  -12.50e-3\t", decimal_finite, true, "12", "50", -3},
      {"+.5", decimal_finite, false, "", "5", 0},
      {"7.", decimal_finite, false, "7", "", 0},
      {"1E+0004", decimal_finite, false, "1", "", 4},
      {"1e99999999999999999999999", decimal_finite, false, "1", "", cap},
      {"-1e-99999999999999999999999", decimal_finite, true, "1", "", -cap},
      {"1e4000000000000000001", decimal_finite, false, "1", "", cap},
      {" -InF ", decimal_inf, true, "", "", 0},
      {"nan", decimal_nan, false, "", "", 0},
  };
  for (const parsed_case &c : cases) {
    SCOPED_TRACE(c.text);
    const std::size_t length = std::strlen(c.text);
    decimal_text d;
    ASSERT_TRUE(parse_decimal(c.text, length, &d));
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.negative, c.negative);
    if (c.kind != decimal_finite) continue;
    // The digits are pointers into the text, not copies.
    ASSERT_GE(d.int_digits, c.text);
    ASSERT_LE(d.int_digits + d.int_count, c.text + length);
    ASSERT_GE(d.frac_digits, c.text);
    ASSERT_LE(d.frac_digits + d.frac_count, c.text + length);
    EXPECT_EQ(std::string(d.int_digits, d.int_count), c.int_digits);
    EXPECT_EQ(std::string(d.frac_digits, d.frac_count), c.frac_digits);
    EXPECT_EQ(d.exponent, c.exponent);
  }
}

TEST(ParseDecimal, ReadsNoFurtherThanTheLength) {
  // The length ends the text: what follows is not read as part of it.
  const char text[] = "12e5x";
  decimal_text d;
  ASSERT_TRUE(parse_decimal(text, 4, &d));
  EXPECT_EQ(d.exponent, 5);
  EXPECT_FALSE(parse_decimal(text, 3, &d));  // "12e"
  EXPECT_FALSE(parse_decimal(text, 0, &d));
  EXPECT_FALSE(parse_decimal(text, 5, &d));
}

}  // namespace
