// str2quorv: the hand-checked table of tests/data/decimal_str2quorv.txt, the
// inputs it refuses, and the largest inputs and outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "decimal/decimal.h"
#include "decimal_support.h"

namespace {

// Drives str2quorv from argument lists to outcomes and compares both halves of each outcome: the
// values on success, the exact message on refusal. The str2quorv helper takes text and two
// numbers, while call_str2quorv takes an output count and a list of arrays, for shapes and classes
// the helper cannot express. A refusal comes back as failed plus error, so the tests look at
// failed before they trust values. blocks_kept has to be zero after refusals as well as successes.
// The tests share only the four messages below and can run in any order.
const char usage[] = "Usage: q = str2quorv(s, mant_length, elem_count)";
const char s_message[] = "s must be a char row vector";
const char mant_message[] = "mant_length must be a whole number from 1 to 53";
// 23831 is 524288 / 22 rounded down, so this text fits only calls with mant_length 22; other
// lengths put their own limit into the message.
const char count_message[] =
    "elem_count must be a whole number from 1 to 23831 (mant_length*elem_count at most 524288)";

TEST(Str2quorvTable, HandCheckedCases) {
  for (const auto &cells : read_table("decimal_str2quorv.txt")) {
    // The columns are name, quoted text, mant_length, elem_count and expected result. The count is
    // asserted before the later cells are indexed, and a failed ASSERT ends the whole test,
    // leaving the remaining rows unchecked.
    ASSERT_EQ(cells.size(), 5u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const std::string text = unquote(cells[1]);
    const quorv_outcome r = str2quorv(text, parse_value(cells[2]), parse_value(cells[3]));
    const std::string &want = cells[4];
    if (want.rfind("error: ", 0) == 0) {
      EXPECT_TRUE(r.failed);
      // 7 is the length of "error: ". The rest is put in quotes so that it goes through unquote
      // just as the input text did.
      EXPECT_EQ(r.error, unquote("\"" + want.substr(7) + "\""));
    } else {
      ASSERT_FALSE(r.failed) << r.error;
      ASSERT_TRUE(r.real_double);
      const vec expected = parse_vector(want);
      EXPECT_EQ(r.dims, (std::vector<std::size_t>{1, expected.size()}));
      // Compared by bits because == would let -0 pass for +0.
      EXPECT_TRUE(same_bits(r.values, expected))
          << "got " << bits_of(r.values) << "\nwant " << bits_of(expected);
    }
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

TEST(Str2quorvTable, RefusedInputs) {
  using host::mx_class;
  using v = std::vector<mxArray *>;
  // Each case spoils one thing and keeps the other arguments valid, so the message shows which
  // check refused it. The sparse 22 and 5, for instance, are in range and can be refused only for
  // their storage. Cases with two faults would also depend on the order of the checks.
  const refused_case cases[] = {
      {"no inputs", 1, [] { return v{}; }, usage},
      {"two inputs", 1, [] { return v{char_row("1"), scalar(22)}; }, usage},
      {"four inputs", 1, [] { return v{char_row("1"), scalar(22), scalar(5), scalar(5)}; }, usage},
      {"two outputs", 2, [] { return v{char_row("1"), scalar(22), scalar(5)}; }, usage},
      {"s double", 1, [] { return v{scalar(1), scalar(22), scalar(5)}; }, s_message},
      {"s int8", 1, [] { return v{of_class(mx_class::int8, {1, 1}, 5), scalar(22), scalar(5)}; }, s_message},
      {"s 2-by-3 char", 1, [] { return v{char_array({2, 3}), scalar(22), scalar(5)}; }, s_message},
      {"s char column", 1, [] { return v{char_array({3, 1}), scalar(22), scalar(5)}; }, s_message},
      {"s 1-by-1-by-2 char", 1, [] { return v{char_array({1, 1, 2}), scalar(22), scalar(5)}; }, s_message},
      {"mant_length empty", 1, [] { return v{char_row("1"), row({}), scalar(5)}; }, mant_message},
      {"mant_length int32", 1, [] { return v{char_row("1"), of_class(mx_class::int32, {1, 1}, 5), scalar(5)}; }, mant_message},
      {"mant_length char", 1, [] { return v{char_row("1"), char_row("22"), scalar(5)}; }, mant_message},
      {"mant_length complex", 1, [] { return v{char_row("1"), of_class(mx_class::double_, {1, 1}, 5, true), scalar(5)}; }, mant_message},
      {"mant_length sparse", 1, [] { return v{char_row("1"), host::make_sparse(1, 1, {0}, {0}, {22.0}), scalar(5)}; }, mant_message},
      {"elem_count empty", 1, [] { return v{char_row("1"), scalar(22), row({})}; }, count_message},
      {"elem_count single", 1, [] { return v{char_row("1"), scalar(22), of_class(mx_class::single, {1, 1}, 5)}; }, count_message},
      {"elem_count complex", 1, [] { return v{char_row("1"), scalar(22), of_class(mx_class::double_, {1, 1}, 5, true)}; }, count_message},
      {"elem_count sparse", 1, [] { return v{char_row("1"), scalar(22), host::make_sparse(1, 1, {0}, {0}, {5.0})}; }, count_message},
  };
  expect_refused(cases, sizeof cases / sizeof cases[0], call_str2quorv);
}

TEST(Str2quorvTable, AcceptedShapesAndSettings) {
  struct accepted {
    const char *name;
    int nlhs;
    std::function<std::vector<mxArray *>()> make;
    // An empty q marks a case that must be refused; otherwise it holds the expected segments.
    vec q;
  };
  using v = std::vector<mxArray *>;
  // The second element of both settings, 0, is outside either range, so success shows that only
  // the first is used. 0.75 needs two bits and fits in the first 22-bit segment, which leaves the
  // second zero.
  const accepted cases[] = {
      {"no output requested: ans", 0, [] { return v{char_row("0.75"), scalar(22), scalar(2)}; }, {0.75, 0}},
      {"settings from the first element", 1, [] { return v{char_row("0.75"), row({22, 0}), column({2, 0})}; }, {0.75, 0}},
      {"empty 0-by-0 text", 1, [] { return v{char_array({0, 0}), scalar(22), scalar(2)}; }, {}},
  };
  for (const accepted &c : cases) {
    SCOPED_TRACE(c.name);
    const quorv_outcome r = call_str2quorv(c.nlhs, c.make());
    if (c.q.empty()) {
      // No text is no number, whatever its shape.
      EXPECT_TRUE(r.failed);
      EXPECT_EQ(r.error, "'' is not a decimal number");
      continue;
    }
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(same_bits(r.values, c.q)) << bits_of(r.values);
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

TEST(Str2quorvTable, ANulIsNoPartOfANumberAndIsQuotedVisibly) {
  // The text ends where the array ends, not at a NUL inside it; the quote
  // shows each NUL as \0 and counts it as one of its 40 characters.
  struct nul_case {
    std::string text, quote;
  };
  // The lengths are explicit because a string built from a bare literal stops at its first NUL. In
  // "1\0002" the octal escape takes three digits at most, giving 1, NUL, 2. The last three cases
  // sit at the cut: a NUL as 40th character is still quoted, with dots only if more follows, and
  // as 41st it is dropped.
  const nul_case cases[] = {
      {std::string("1\0", 2), "'1\\0'"},
      {std::string("\0", 1), "'\\0'"},
      {std::string("1\0002", 3), "'1\\02'"},
      {std::string(39, '7') + std::string("\0", 1), "'" + std::string(39, '7') + "\\0'"},
      {std::string(39, '7') + std::string("\0", 1) + "8", "'" + std::string(39, '7') + "\\0...'"},
      {std::string(40, '7') + std::string("\0", 1), "'" + std::string(40, '7') + "...'"},
  };
  for (const nul_case &c : cases) {
    SCOPED_TRACE(shown(c.text));
    const quorv_outcome r = str2quorv(c.text, 22, 2);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.error, c.quote + " is not a decimal number");
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

TEST(Str2quorvTable, TheQuoteCountsCharactersNotBytes) {
  // Text beyond ASCII reaches the message as UTF-8: 40 characters are
  // quoted whole however many bytes they take, and a cut falls between
  // characters.
  std::string forty, forty_one;
  // Each of these characters takes two bytes in UTF-8, so a limit of 40 bytes would stop after 20
  // of them.
  for (int k = 0; k < 40; k++) forty += "\u00e9";
  forty_one = forty + "\u20ac";
  const quorv_outcome whole = call_str2quorv(1, {host::make_string(forty), scalar(22), scalar(2)});
  EXPECT_EQ(whole.error, "'" + forty + "' is not a decimal number");
  const quorv_outcome cut = call_str2quorv(1, {host::make_string(forty_one), scalar(22), scalar(2)});
  EXPECT_EQ(cut.error, "'" + forty + "...' is not a decimal number");
  const std::string one_euro = "1\u20ac";
  const quorv_outcome mixed = call_str2quorv(1, {host::make_string(one_euro), scalar(22), scalar(2)});
  EXPECT_EQ(mixed.error, "'" + one_euro + "' is not a decimal number");
  EXPECT_EQ(whole.blocks_kept + cut.blocks_kept + mixed.blocks_kept, 0u);
}

TEST(Str2quorvLimits, TheLongestNumbers) {
  // 0.1 = 0.000110011001100...b: with L = 52 every chunk is 0xCCCCCCCCCCCCC
  // at 2^(-3 - 52), and the last one rounds up, as the bits after it are
  // 1100...
  const int most = max_number_bits / 52;
  const quorv_outcome r = str2quorv("0.1", 52, most);
  ASSERT_FALSE(r.failed) << r.error;
  ASSERT_EQ(r.values.size(), static_cast<std::size_t>(most));
  const double chunk = std::ldexp(static_cast<double>(0xCCCCCCCCCCCCCull), -55);
  const double last = std::ldexp(static_cast<double>(0xCCCCCCCCCCCCDull), -55);
  std::size_t wrong = 0;
  // Mismatches are counted so that a failure reports one number, not thousands of lines. The bound
  // k + 1 leaves out the rounded last segment.
  for (std::size_t k = 0; k + 1 < r.values.size(); k++) wrong += r.values[k] != chunk;
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(r.values.back(), last);
  EXPECT_EQ(r.blocks_kept, 0u);
}

TEST(Str2quorvLimits, TheCountLimitFollowsMantLength) {
  // mant_length * elem_count at most max_number_bits, whatever mant_length.
  struct limit_case {
    int mant_length, most;
  };
  // Each most is 524288 / mant_length rounded down: 53 * 9892 = 524276 fits, 53 * 9893 = 524329
  // does not. These are literals, so a changed limit must be changed here and in the messages too.
  const limit_case cases[] = {{1, 524288}, {22, 23831}, {52, 10082}, {53, 9892}};
  for (const limit_case &c : cases) {
    SCOPED_TRACE(c.mant_length);
    EXPECT_FALSE(str2quorv("1", c.mant_length, c.most).failed);
    const std::string message = "elem_count must be a whole number from 1 to " +
                                std::to_string(c.most) +
                                " (mant_length*elem_count at most 524288)";
    EXPECT_EQ(str2quorv("1", c.mant_length, c.most + 1).error, message);
  }
}

TEST(Str2quorvLimits, AMillionDigits) {
  // 0.999...9 (999,998 nines) is 1 - 10^-999998: 1 in 53 bits, and in
  // 53 * 20 bits too, since the gap is far below the last of them.
  const std::string nines = "0." + std::string(999998, '9');
  const quorv_outcome one = str2quorv(nines, 53, 1);
  ASSERT_FALSE(one.failed) << one.error;
  EXPECT_TRUE(same_bits(one.values, {1.0}));
  const quorv_outcome wide = str2quorv(nines, 53, 20);
  ASSERT_FALSE(wide.failed) << wide.error;
  // The 1060 bits before rounding are all ones, so the carry must run through all 20 segments and
  // leave 1 followed by zeros.
  vec one_then_zeros(20, 0.0);
  one_then_zeros[0] = 1;
  EXPECT_TRUE(same_bits(wide.values, one_then_zeros)) << bits_of(wide.values);
  // 10^-999999 written out, and an exponent that brings it back to 1.
  const quorv_outcome scaled = str2quorv("0." + std::string(999998, '0') + "1e999999", 22, 2);
  ASSERT_FALSE(scaled.failed) << scaled.error;
  EXPECT_TRUE(same_bits(scaled.values, {1, 0})) << bits_of(scaled.values);
}

}  // namespace
