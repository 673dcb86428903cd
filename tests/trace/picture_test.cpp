// The bit-row picture: rows, indentation and what each level adds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "../arith/arith_support.h"
#include "trace/picture.h"

namespace {

// Draws segments as rows of bits through show_segments and compares the whole printed text, blanks
// and line ends included. picture() returns the full call record, while rows_of() keeps just the
// text at level 1, where no lists come before the rows.
host::call_record picture(const vec &values, int row_bits, int indent_step, int display) {
  return in_call([&] {
    show_segments(listed_tracer{display}, values.data(), static_cast<int>(values.size()),
                  row_bits, indent_step);
  });
}

std::string rows_of(const vec &values, int row_bits, int indent_step = -1) {
  // A negative step stands for row_bits, which puts rows of equal exponents end to end.
  return picture(values, row_bits, indent_step < 0 ? row_bits : indent_step, 1).printed;
}

struct picture_case {
  const char *name;
  vec values;
  int row_bits, indent_step;
  const char *rows;
};

TEST(Picture, RowsAndIndentation) {
  const double inf = std::numeric_limits<double>::infinity();
  // Row i starts i * indent_step columns in. If its exponent is d below segment 0's, d zeros
  // precede its bits; if d above, it starts d columns further left, but not before column 0. 3.0
  // has exponent 2 and 0.75 has 0, so 0.75 second gives 0011 after four blanks, and 3.0 second
  // gives 1100 after two.
  const picture_case cases[] = {
      {"lower exponent: leading zeros inside the row", {3.0, 0.75}, 4, 4, "1100\n    0011\n"},
      {"higher exponent: indented less", {0.75, 3.0}, 4, 4, "1100\n  1100\n"},
      {"raw sum: double-width rows", {4.0, 1.25, 0.0}, 8, 4,
       "10000000\n    00101000\n        00000000\n"},
      {"one segment, no blanks", {0.8125}, 6, 6, "110100\n"},
      {"power of two: a single 1", {0x1p10, 0x1p9}, 4, 4, "1000\n    0100\n"},
      {"zero segment 0 places the rest as if its exponent were 0", {0.0, 0.5}, 3, 3,
       "000\n   100\n"},
      {"zero segment i: zeros indented by min(e[0], 0)", {0.25, 0.0}, 3, 3, "100\n  000\n"},
      {"negative segments show their magnitude", {-3.0, -0.75}, 4, 4, "1100\n    0011\n"},
      {"exponent gap of row_bits or more: all zeros", {16.0, 1.0}, 4, 4, "1000\n    0000\n"},
      {"row pushed left of column 0 starts at column 0", {0.5, 64.0}, 4, 4, "1000\n1000\n"},
      {"no segments", {}, 4, 4, ""},
      {"zero width: blanks and line ends only", {1.0, 1.0}, 0, 2, "\n  \n"},
      {"infinity keeps doubling to ones", {1.0, inf}, 3, 3, "100\n   011\n"},
      {"bits past the 53 of a mantissa are zero", {1.0 + 0x1p-52}, 56, 56,
       "10000000000000000000000000000000000000000000000000001000\n"},
  };
  for (const picture_case &c : cases)
    EXPECT_EQ(rows_of(c.values, c.row_bits, c.indent_step), c.rows) << c.name;
}

TEST(Picture, NaNRowIsOnesOnlyInOlderInterfaceBuilds) {
  // Only the digits after the first differ between the two builds; the row's place and its leading
  // 0 are the same.
  const char *expected = QV_NAN_UNORDERED_TRUE ? "1000\n    0111\n" : "1000\n    0000\n";
  EXPECT_EQ(rows_of({1.0, NAN}, 4), expected);
}

TEST(Picture, EveryCharacterIsItsOwnPrint) {
  host::call_record rec = picture({3.0, 0.75}, 4, 4, 1);
  // Blanks and line ends count too: these two rows are 5 and 9 characters, so 14 calls.
  EXPECT_EQ(rec.print_calls, rec.printed.size());
}

TEST(Picture, ListsComeFirstFromLevelTwo) {
  // 1.0 is 0.5 * 2^1 and 0.75 has exponent 0, so the second row has one zero before its first 1.
  // Level 2 puts mantissas, then exponents, ahead of the same rows.
  const vec values = {1.0, 0.75};
  EXPECT_EQ(picture(values, 2, 2, 2).printed,
            "man(0):  0.50000000000000000000\nman(1):  0.75000000000000000000\n"
            "exp(0):  1\nexp(1):  0\n"
            "10\n  01\n");
  EXPECT_EQ(picture(values, 2, 2, 1).printed, "10\n  01\n");
}

}  // namespace
