// quorv2str: the hand-checked table of tests/data/decimal_quorv2str.txt, the
// inputs it refuses, and the limit of the exact form.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "decimal/decimal.h"
#include "decimal_support.h"
#include "mpfr_reference.h"

namespace {

// The expected texts are spelled out here in full, so a change to the wording of one of
// quorv2str's refusals has to be made here as well.
const char usage[] =
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)";
const char q_message[] = "q must be a non-empty full real double vector";
// 1073741823 is 2^30 - 1. The tests below also pass it as a valid mant_length, to reach the far
// end of the range.
const char mant_message[] = "mant_length must be a whole number from 1 to 1073741823";
// This is the wording for a q short enough to have the full 200000 digits. For longer vectors the
// first number shrinks with numel(q), so the long-vector test below builds its own text.
const char digits_message[] =
    "digits must be a whole number from 1 to 200000 (digits*numel(q) at most 268435456 beyond 16384 elements)";

// 64-bit MPFR reaches 2^(-2^30 i); the 32-bit one stops at about 2^(-2^30).
const bool wide_exponents = sizeof(long) >= 8;

// A row holds a name, q, mant_length, digits and the expected result. The cell count is asserted
// before the others are indexed, since a short row would otherwise be read past its end.
TEST(Quorv2strTable, HandCheckedCases) {
  for (const auto &cells : read_table("decimal_quorv2str.txt")) {
    ASSERT_EQ(cells.size(), 5u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const vec q = parse_vector(cells[1]);
    const double mant_length = parse_value(cells[2]);
    // A "-" in the digits cell selects the call with two arguments, the exact form; any other cell
    // is parsed and asks for the rounded form.
    const text_outcome r = cells[3] == "-" ? quorv2str(q, mant_length)
                                           : quorv2str(q, mant_length, parse_value(cells[3]));
    const std::string &want = cells[4];
    // rfind with position 0 matches at the start alone, so this is a prefix test. The prefix
    // "error: " is 7 characters long, and what follows it must equal the whole message.
    if (want.rfind("error: ", 0) == 0) {
      EXPECT_TRUE(r.failed);
      EXPECT_EQ(r.error, want.substr(7));
    } else {
      ASSERT_FALSE(r.failed) << r.error;
      EXPECT_TRUE(r.char_row);
      EXPECT_EQ(r.text, want);
    }
    // Checked after a refusal as well as after a success, so both ways out of quorv2str are
    // covered.
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

TEST(Quorv2strTable, RefusedInputs) {
  using host::mx_class;
  using v = std::vector<mxArray *>;
  // The number is the count of outputs requested. Each lambda builds its inputs when it is called,
  // and the arguments around the faulty one are kept valid, so that the message can be traced to a
  // single rule.
  const refused_case cases[] = {
      {"no inputs", 1, [] { return v{}; }, usage},
      {"one input", 1, [] { return v{row({1})}; }, usage},
      {"four inputs", 1, [] { return v{row({1}), scalar(22), scalar(5), scalar(1)}; }, usage},
      {"two outputs", 2, [] { return v{row({1}), scalar(22)}; }, usage},
      {"two outputs, three inputs", 2, [] { return v{row({1}), scalar(22), scalar(3)}; }, usage},
      {"q empty", 1, [] { return v{row({}), scalar(22)}; }, q_message},
      {"q 0-by-0", 1, [] { return v{of_class(mx_class::double_, {0, 0}, 22), scalar(22)}; }, q_message},
      {"q 2-by-0", 1, [] { return v{of_class(mx_class::double_, {2, 0}, 22), scalar(22)}; }, q_message},
      {"q 1-by-1-by-3", 1, [] { return v{of_class(mx_class::double_, {1, 1, 3}, 22), scalar(22)}; }, q_message},
      {"q complex", 1, [] { return v{of_class(mx_class::double_, {1, 2}, 22, true), scalar(22)}; }, q_message},
      {"q sparse", 1, [] { return v{host::make_sparse(1, 2, {0}, {0}, {1.0}), scalar(22)}; }, q_message},
      {"q single", 1, [] { return v{of_class(mx_class::single, {1, 2}, 22), scalar(22)}; }, q_message},
      {"q int32", 1, [] { return v{of_class(mx_class::int32, {1, 2}, 22), scalar(22)}; }, q_message},
      {"q logical", 1, [] { return v{of_class(mx_class::logical, {1, 2}, 22), scalar(22)}; }, q_message},
      {"q char", 1, [] { return v{char_row("1.5"), scalar(22)}; }, q_message},
      {"mant_length empty", 1, [] { return v{row({1}), row({})}; }, mant_message},
      {"mant_length int32", 1, [] { return v{row({1}), of_class(mx_class::int32, {1, 1}, 22)}; }, mant_message},
      {"mant_length single", 1, [] { return v{row({1}), of_class(mx_class::single, {1, 1}, 22)}; }, mant_message},
      {"mant_length char", 1, [] { return v{row({1}), char_row("22")}; }, mant_message},
      {"mant_length complex", 1, [] { return v{row({1}), of_class(mx_class::double_, {1, 1}, 22, true)}; }, mant_message},
      {"mant_length sparse", 1, [] { return v{row({1}), host::make_sparse(1, 1, {0}, {0}, {22.0})}; }, mant_message},
      {"digits empty", 1, [] { return v{row({1}), scalar(22), row({})}; }, digits_message},
      {"digits int32", 1, [] { return v{row({1}), scalar(22), of_class(mx_class::int32, {1, 1}, 22)}; }, digits_message},
      {"digits complex", 1, [] { return v{row({1}), scalar(22), of_class(mx_class::double_, {1, 1}, 22, true)}; }, digits_message},
      {"digits sparse", 1, [] { return v{row({1}), scalar(22), host::make_sparse(1, 1, {0}, {0}, {5.0})}; }, digits_message},
  };
  expect_refused(cases, sizeof cases / sizeof cases[0], call_quorv2str);
}

TEST(Quorv2strTable, AcceptedShapesAndSettings) {
  struct accepted {
    const char *name;
    int nlhs;
    std::function<std::vector<mxArray *>()> make;
    const char *text;
  };
  using v = std::vector<mxArray *>;
  // With mant_length 4 the value is 1.5 + 0.25 * 2^-4 = 1.515625, and 3 digits of it give
  // 1.52e+00. The second elements, 99 and 0, would change the result or be refused if they were
  // read. A single segment is scaled by 2^0, so even the largest mant_length leaves -0.5 as it is.
  const accepted cases[] = {
      {"column q", 1, [] { return v{column({1.5, 0.25}), scalar(4)}; }, "1.515625"},
      {"no output requested: ans", 0, [] { return v{row({1.5, 0.25}), scalar(4)}; }, "1.515625"},
      {"mant_length from the first element", 1, [] { return v{row({1.5, 0.25}), row({4, 99})}; }, "1.515625"},
      {"digits from the first element", 1, [] { return v{row({1.5, 0.25}), scalar(4), column({3, 0})}; }, "1.52e+00"},
      {"one segment of many bits", 1, [] { return v{row({-0.5}), scalar(1073741823)}; }, "-0.5"},
  };
  for (const accepted &c : cases) {
    SCOPED_TRACE(c.name);
    const text_outcome r = call_quorv2str(c.nlhs, c.make());
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(r.char_row);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

// The length in the refusal: at least the bound it names, above max_text,
// and no more than the real length.
void expect_refused_length(const text_outcome &r, long long real_length) {
  // A failed ASSERT returns from this helper but not from the test that called it, so the caller's
  // later checks still run.
  ASSERT_TRUE(r.failed);
  const std::string head = "The exact value has at least ";
  const std::string tail = " characters, more than 500000; pass digits for a rounded form";
  ASSERT_EQ(r.error.rfind(head, 0), 0u) << r.error;
  // Guards the subtractions below: head and tail must not overlap, and at least one character must
  // be left between them for the number.
  ASSERT_GT(r.error.size(), head.size() + tail.size()) << r.error;
  ASSERT_EQ(r.error.substr(r.error.size() - tail.size()), tail) << r.error;
  const std::string number = r.error.substr(head.size(), r.error.size() - head.size() - tail.size());
  // std::stoll would accept a sign or stop quietly at a stray character, so the text is first
  // shown to be digits throughout.
  ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << r.error;
  const long long named = std::stoll(number);
  EXPECT_GT(named, max_text);
  // A real_length of 0 means the caller doesn't state one; then just the lower limit is checked.
  if (real_length > 0) {
    EXPECT_LE(named, real_length);
  }
  EXPECT_EQ(r.blocks_kept, 0u);
}

TEST(Quorv2strLimits, ExactFormUpToTheLongestText) {
  // 2^-k has k fraction digits: "0." and k digits, k + 2 characters, and
  // one more for a minus sign.
  struct edge {
    vec q;
    double mant_length;
    long long length;
  };
  // With k = max_text - 2, the text of 2^-k has exactly max_text characters and must be returned.
  // The minus sign makes it one longer, which must be refused.
  const edge edges[] = {
      {{0, 1}, max_text - 2, max_text},
      {{0, -1}, max_text - 2, max_text + 1},
  };
  for (const edge &e : edges) {
    SCOPED_TRACE(e.mant_length);
    const text_outcome r = quorv2str(e.q, e.mant_length);
    if (e.length > max_text) {
      // A bound between max_text and the real length max_text + 1 is the length.
      expect_refused_length(r, e.length);
      continue;
    }
    ASSERT_FALSE(r.failed) << r.error;
    ASSERT_EQ(r.text.size(), static_cast<std::size_t>(e.length));
    EXPECT_EQ(r.text, expected_exact(e.q, static_cast<long long>(e.mant_length)));
  }
}

TEST(Quorv2strLimits, LongExactFormsAreRefusedAndDigitsStillWork) {
  // Two segments 2^30 bits apart, and a value far outside the double range.
  expect_refused_length(quorv2str({1, 1}, 1073741823), 0);
  expect_refused_length(quorv2str({0x1p1023, 0x1p1023, 0x1p1023}, 1073741823), 0);
  // The lowest term is 2^-1200000, which alone needs 1200000 fraction digits, although the leading
  // segment is itself tiny.
  expect_refused_length(quorv2str({0x1p-1074, 0, 1}, 600000), 0);
  EXPECT_EQ(quorv2str({1, 1}, 1073741823, 5).text, "1.0000e+00");
  // The value lies just below 1, so its digits begin 0.999...; rounding has to carry all the way
  // up to 1.0000e+00.
  EXPECT_EQ(quorv2str({1, -1}, 1073741823, 5).text, "1.0000e+00");
  EXPECT_EQ(quorv2str({-1, 1}, 1073741823, 3).text, "-1.00e+00");
  // All of the most digits: 2^(-2^30) is far below the last of them.
  const text_outcome r = quorv2str({1, 1}, 1073741823, max_digits);
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.text, "1." + std::string(max_digits - 1, '0') + "e+00");
  EXPECT_EQ(r.blocks_kept, 0u);
}

TEST(Quorv2strLimits, LongVectorsAllowFewerDigits) {
  // Beyond free_segments, digits * numel(q) at most max_digit_work, and no
  // more than max_segments segments at all.
  struct limit_case {
    std::size_t segments;
    long long most;
  };
  // The limits are 268435456 / numel(q) rounded down: 16385 elements give 16383, 1000000 give 268
  // and 1048576 give 256. At 16384 elements the full max_digits still holds.
  const limit_case cases[] = {{1, max_digits}, {free_segments, max_digits},
                              {free_segments + 1, 16383}, {1000000, 268},
                              {max_segments, 256}};
  for (const limit_case &c : cases) {
    SCOPED_TRACE(c.segments);
    const vec q(c.segments, 0.5);
    // Each limit is tested from both sides: the largest count must pass, and one more must be
    // refused with a message that names that limit.
    EXPECT_FALSE(quorv2str(q, 52, static_cast<double>(c.most)).failed);
    const text_outcome r = quorv2str(q, 52, static_cast<double>(c.most + 1));
    EXPECT_EQ(r.error, "digits must be a whole number from 1 to " + std::to_string(c.most) +
                           " (digits*numel(q) at most 268435456 beyond 16384 elements)");
  }
  // 17 digits times 1048577 elements is far below the limit on their product, so the refusal must
  // come from the element count.
  const text_outcome too_long = quorv2str(vec(max_segments + 1, 0.5), 52, 17);
  EXPECT_EQ(too_long.error, "q must have at most 1048576 elements");
  EXPECT_EQ(too_long.blocks_kept, 0u);
}

TEST(Quorv2strLimits, DigitsOfValuesFarBelowTheDoubleRange) {
  if (!wide_exponents) GTEST_SKIP() << "MPFR's exponents are too narrow in 32 bits";
  // Each with a reference whose exact sum MPFR holds: a segment 2^30 bits
  // below the rest cannot move their rounding to 60 digits, as none of
  // them ends in a tie there.
  struct far_case {
    vec q, reference;
  };
  // In the third case the exact sum would span over 2^30 bits, so the reference leaves out the
  // last segment. The other references equal q.
  const far_case cases[] = {
      {{0, 1}, {0, 1}},
      {{0, -0x1.8p-1074}, {0, -0x1.8p-1074}},
      {{0, 3, 1}, {0, 3}},
      {{0, 0, 0x1p1023}, {0, 0, 0x1p1023}},
  };
  for (const far_case &c : cases) {
    for (int digits : {1, 17, 60}) {
      SCOPED_TRACE(bits_of(c.q) + " digits " + std::to_string(digits));
      const text_outcome r = quorv2str(c.q, 1073741823, digits);
      ASSERT_FALSE(r.failed) << r.error;
      EXPECT_EQ(r.text, expected_rounded(c.reference, 1073741823, digits));
    }
  }
}

}  // namespace
