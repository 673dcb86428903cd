// The entry point: argument counts, settings, validation, outputs and the
// order of the trace, through the stand-in host.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "gateway/quorvsum_gateway.h"
#include "gateway_support.h"
#include "messages.h"

namespace {


// Five segments each, the elem_count assumed when a call leaves it out, so the pair can be passed
// with no settings at all.
const vec a5 = {1.5, 0.25, 0, 0, 0};
const vec b5 = {0.75, 0, 0, 0, 0};
// a5 + b5 normalized: 2N segments.
const vec sum5 = {2.25, 0.25, 0, 0, 0, 0, 0, 0, 0, 0};

using inputs = std::function<std::vector<mxArray *>()>;

// make is a function, not a list of arrays, because quorvsum destroys its inputs: each case builds
// its own just before the call, after the test has counted the live blocks.
struct error_case {
  const char *name;
  int nlhs;
  inputs make;
  const char *message;
};

// Builds a separate array for each place, since call_once destroys every input and a shared
// pointer would be destroyed twice.
std::vector<mxArray *> many(int count) {
  std::vector<mxArray *> v;
  for (int i = 0; i < count; i++) v.push_back(row(a5));
  return v;
}

mxArray *of_class(host::mx_class cls, std::vector<std::size_t> dims, bool complex = false) {
  return host::make_array(cls, dims, complex);
}

TEST(Gateway, ArgumentErrors) {
  using host::mx_class;
  // Several cases are chosen so that a near miss gives a different message. With elem_count 5.99
  // and six elements in a, rounding to 6 would accept a and fault the five-element b instead;
  // truncation to 5 faults a. The int8 b has 40 elements of one byte, as many bytes as five
  // doubles, so a check by size alone would let it through. 0x1p30 is 1073741824, one above the
  // largest mant_length. Cases with two faults pin which one is reported first.
  const error_case cases[] = {
      {"three outputs win over one input", 3, [] { return many(1); }, outputs_message},
      {"three outputs win over six inputs", 3, [] { return many(6); }, outputs_message},
      {"no inputs", 1, [] { return many(0); }, usage_message},
      {"one input", 1, [] { return many(1); }, usage_message},
      {"six inputs", 0, [] { return many(6); }, usage_message},
      {"2-by-5 matrix", 1, [] { return std::vector<mxArray *>{of_class(mx_class::double_, {2, 5}), row(b5)}; }, operand_message},
      {"1-by-1-by-5 array", 1, [] { return std::vector<mxArray *>{of_class(mx_class::double_, {1, 1, 5}), row(b5)}; }, operand_message},
      {"complex vector", 1, [] { return std::vector<mxArray *>{of_class(mx_class::double_, {1, 5}, true), row(b5)}; }, operand_message},
      {"single vector", 1, [] { return std::vector<mxArray *>{of_class(mx_class::single, {1, 5}), row(b5)}; }, operand_message},
      {"int32 vector", 1, [] { return std::vector<mxArray *>{of_class(mx_class::int32, {1, 5}), row(b5)}; }, operand_message},
      {"char vector", 1, [] { return std::vector<mxArray *>{of_class(mx_class::char_, {1, 5}), row(b5)}; }, operand_message},
      {"1-by-1 with five segments", 1, [] { return std::vector<mxArray *>{scalar(1), row(b5)}; }, operand_message},
      {"six elements with five segments", 1, [] { return std::vector<mxArray *>{row({1, 0, 0, 0, 0, 0}), row(b5)}; }, operand_message},
      {"elem_count 5.99 is 5", 1, [] { return std::vector<mxArray *>{row({1, 0, 0, 0, 0, 0}), row(b5), scalar(22), scalar(5.99)}; }, operand_message},
      {"negative elem_count", 1, [] { return std::vector<mxArray *>{row({}), row(b5), scalar(22), scalar(-1)}; }, operand_message},
      {"NaN elem_count", 1, [] { return std::vector<mxArray *>{row({}), row(b5), scalar(22), scalar(NAN)}; }, operand_message},
      // Faults the plug-in refuses before reading what it must not.
      {"sparse a", 1, [] { return std::vector<mxArray *>{host::make_sparse(1, 5, {0}, {0}, {1.0}), row(b5)}; },
       "Input[0] must be a full array, not a sparse one"},
      {"b too short", 1, [] { return std::vector<mxArray *>{row(a5), row({1, 2, 3, 4})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"b empty", 1, [] { return std::vector<mxArray *>{row(a5), row({})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"b single", 1, [] { return std::vector<mxArray *>{row(a5), of_class(mx_class::single, {1, 5})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"b int8 with 8 bytes per segment", 1, [] { return std::vector<mxArray *>{row(a5), of_class(mx_class::int8, {1, 40})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"b sparse", 1, [] { return std::vector<mxArray *>{row(a5), host::make_sparse(1, 5, {0}, {0}, {1.0})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"mant_length 0", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(0)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"mant_length 0.9 is 0", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(0.9)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"negative mant_length", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(-22)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"NaN mant_length", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(NAN)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"mant_length 2^30", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(0x1p30)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"empty mant_length", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), row({})}; },
       "Input[2] (mant_length) must be a non-empty full double array"},
      {"int32 mant_length", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), of_class(mx_class::int32, {1, 1})}; },
       "Input[2] (mant_length) must be a non-empty full double array"},
      {"sparse elem_count", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(22), host::make_sparse(1, 1, {0}, {0}, {5.0})}; },
       "Input[3] (elem_count) must be a non-empty full double array"},
      {"char display", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(22), scalar(5), of_class(mx_class::char_, {1, 1})}; },
       "Input[4] (display) must be a non-empty full double array"},
      // A setting is checked as it is read, before operand a.
      {"empty display before a bad a", 1, [] { return std::vector<mxArray *>{scalar(1), row(b5), scalar(22), scalar(5), row({})}; },
       "Input[4] (display) must be a non-empty full double array"},
      // mant_length's range is checked after operand a.
      {"bad a before mant_length 0", 1, [] { return std::vector<mxArray *>{scalar(1), row(b5), scalar(0)}; }, operand_message},
  };
  for (const error_case &c : cases) {
    // Taken before make runs, so the inputs are not in it. The count at the end of the loop must
    // therefore come back to this value once the inputs, and whatever the refused call allocated,
    // are gone.
    const std::size_t before = host::live_blocks();
    call_outcome out = quorvsum(c.nlhs, c.make());
    EXPECT_TRUE(out.failed) << c.name;
    EXPECT_EQ(out.error, c.message) << c.name;
    // A refusal must come before any of the trace. This matters most for the case with nlhs 0,
    // where an accepted call would print in full.
    EXPECT_EQ(out.printed, "") << c.name;
    EXPECT_TRUE(out.outputs.empty()) << c.name;
    EXPECT_EQ(host::live_blocks(), before) << c.name;
  }
}

// An empty sum means that the values are not compared; the shape, silence and block checks still
// apply.
struct accepted_case {
  const char *name;
  int nlhs;
  inputs make;
  vec sum;
};

TEST(Gateway, AcceptedCalls) {
  // The lengths follow from the leading exponents. With q their distance divided by mant_length,
  // the result has 2N segments when q is below N, and N + q + 1 otherwise. For 1 and 0x1p-154 at
  // 22 bits, q = 154 / 22 = 7, giving 5 + 7 + 1 = 13 segments. All segments of a result share one
  // scale and the place supplies the rest of the weight, so b appears as 1 at index 7, standing
  // for 1 * 2^(-22 * 7). A zero operand gives N + 1, and elem_count 0 leaves the single segment 0.
  const accepted_case cases[] = {
      {"defaults", 1, [] { return std::vector<mxArray *>{row(a5), row(b5)}; }, sum5},
      {"column a, row b", 1, [] { return std::vector<mxArray *>{column(a5), row(b5)}; }, sum5},
      {"longer b: its first five segments", 1, [] { return std::vector<mxArray *>{row(a5), row({0.75, 0, 0, 0, 0, 9, 9})}; }, sum5},
      {"b as a matrix", 1, [] {
         // Ten elements, of which the first five in column order are used. Only the first is set,
         // so the expected sum relies on the others being zero.
         mxArray *b = host::make_array(host::mx_class::double_, {5, 2});
         static_cast<double *>(host::real_data(b))[0] = 0.75;
         return std::vector<mxArray *>{row(a5), b};
       }, sum5},
      {"complex b is read through its real part", 1, [] {
         mxArray *b = host::make_array(host::mx_class::double_, {1, 5}, true);
         static_cast<double *>(host::real_data(b))[0] = 0.75;
         // Large enough to show in the sum if the imaginary part were read or mixed in.
         static_cast<double *>(host::imag_data(b))[0] = 100;
         return std::vector<mxArray *>{row(a5), b};
       }, sum5},
      {"settings truncated: 22.9 and 5.99", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(22.9), scalar(5.99)}; }, sum5},
      {"complex setting is read through its real part", 1, [] {
         mxArray *l = host::make_array(host::mx_class::double_, {1, 1}, true);
         static_cast<double *>(host::real_data(l))[0] = 22;
         // As a mant_length, -7 would be refused, so a call that succeeds has taken the real part.
         static_cast<double *>(host::imag_data(l))[0] = -7;
         return std::vector<mxArray *>{row(a5), row(b5), l};
       }, sum5},
      {"only the first double of a setting", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), row({22, 0, -1})}; }, sum5},
      {"display NaN is silent", 1, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(22), scalar(5), scalar(NAN)}; }, sum5},
      {"display -5 is silent", 2, [] { return std::vector<mxArray *>{row(a5), row(b5), scalar(22), scalar(5), scalar(-5)}; }, sum5},
      {"1-by-1 a with one segment", 1, [] { return std::vector<mxArray *>{scalar(3), scalar(1), scalar(22), scalar(1)}; }, {4, 0}},
      {"elem_count 0: empty a, b unread", 2, [] { return std::vector<mxArray *>{host::make_array(host::mx_class::double_, {0, 1}), host::make_array(host::mx_class::char_, {1, 3}), scalar(22), scalar(0)}; }, {0}},
      {"elem_count 0: 1-by-0 a", 1, [] { return std::vector<mxArray *>{row({}), row({}), scalar(22), scalar(0)}; }, {0}},
      {"zero a: N + 1 segments", 1, [] { return std::vector<mxArray *>{row({0, 0, 0, 0, 0}), row(b5)}; }, {0.75, 0, 0, 0, 0, 0}},
      {"no overlap: N + q + 1 segments", 1, [] { return std::vector<mxArray *>{row({1, 0, 0, 0, 0}), row({0x1p-154, 0, 0, 0, 0})}; }, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"largest mant_length", 1, [] { return std::vector<mxArray *>{row({1, 0}), row({1, 0}), scalar(1073741823), scalar(2)}; }, {}},
  };
  for (const accepted_case &c : cases) {
    call_outcome out = quorvsum(c.nlhs, c.make());
    // Must stop the test here, because the checks below index outputs[0] and dims[0].
    ASSERT_FALSE(out.failed) << c.name << ": " << out.error;
    EXPECT_EQ(out.printed, "") << c.name;
    ASSERT_EQ(out.outputs.size(), c.nlhs == 2 ? 2u : 1u) << c.name;
    EXPECT_EQ(out.dims[0].size(), 2u);
    // The result is a row whatever the shape of a, including the case that passes a as a column.
    EXPECT_EQ(out.dims[0][0], 1u) << c.name;
    if (!c.sum.empty()) {
      // Compared through bits_of because == on doubles would accept -0 where +0 is expected.
      EXPECT_EQ(bits_of(out.outputs[0]), bits_of(c.sum)) << c.name;
    }
    if (c.nlhs == 2) {
      // Output 2 is the number of segments in output 1, as a double.
      EXPECT_EQ(out.outputs[1], vec{static_cast<double>(out.outputs[0].size())}) << c.name;
    }
    // Output 1's original zeros are released, not left behind.
    EXPECT_EQ(out.blocks_kept, 0u) << c.name;
  }
}

// The first call asks for display 0, which would be silent if an output were requested; with nlhs
// 0 the setting is overridden and the trace must match that of an explicit 4. One output still
// comes back, as a MEX function may fill its first output with nlhs 0 to set ans.
TEST(Gateway, NoOutputRequestedTracesAtLevelFourAndStillAnswers) {
  call_outcome quiet = quorvsum(0, {row(a5), row(b5), scalar(22), scalar(5), scalar(0)});
  call_outcome four = quorvsum(1, {row(a5), row(b5), scalar(22), scalar(5), scalar(4)});
  ASSERT_FALSE(quiet.failed);
  EXPECT_EQ(quiet.printed, four.printed);
  EXPECT_NE(quiet.printed.find("------összeadás-------"), std::string::npos);
  ASSERT_EQ(quiet.outputs.size(), 1u);
  EXPECT_EQ(bits_of(quiet.outputs[0]), bits_of(sum5));
}

// Lines of the trace that are neither list lines nor messages: the rows.
std::vector<std::string> picture_lines(const std::string &printed) {
  // Keeps lines made only of blanks, 0 and 1, with their indent. An empty line passes too, so a
  // stray one would upset the caller's row count. Text after the last newline is ignored.
  std::vector<std::string> rows;
  std::size_t start = 0, end;
  while ((end = printed.find('\n', start)) != std::string::npos) {
    std::string line = printed.substr(start, end - start);
    if (line.find_first_not_of(" 01") == std::string::npos) rows.push_back(line);
    start = end + 1;
  }
  return rows;
}

TEST(Gateway, BannersInOrderEachBeforeItsPicture) {
  // Small enough to check by hand: 4-bit segments, two per operand. The leading exponents of 3.0
  // and 0.75 differ by 2, less than one segment, so the raw sum has 2 * 2 - 1 = 3 rows and the
  // normalized one 4.
  call_outcome out = quorvsum(1, {row({3.0, 0.75}), row({0.75, 3.0}), scalar(4), scalar(2), scalar(1)});
  ASSERT_FALSE(out.failed);
  std::size_t first = out.printed.find("first:\n"), second = out.printed.find("second:\n"),
              raw = out.printed.find("after raw addition:\n"),
              normalizing = out.printed.find("normalizing:\n"),
              done = out.printed.find("after normalization:\n");
  EXPECT_EQ(first, 0u);
  EXPECT_LT(first, second);
  EXPECT_LT(second, raw);
  EXPECT_LT(raw, normalizing);
  EXPECT_LT(normalizing, done);
  // With 3.0 leading, the last of the 4 bits is worth 0.25, so 3.0 is 12 units, 1100. The segment
  // 0.75 is drawn at the same scale as 3 units, 0011, and indented by one segment of 4 columns.
  EXPECT_EQ(out.printed.substr(0, 25), "first:\n1100\n    0011\nseco");
  // Operands 2 + 2 rows of 4; raw sum 3 rows of 8; result 4 rows of 4.
  std::vector<std::string> rows = picture_lines(out.printed);
  // An assertion, since the widths below are picked by row index and mean nothing if the count is
  // off.
  ASSERT_EQ(rows.size(), 11u);
  for (std::size_t i = 0; i < rows.size(); i++) {
    // Rows 0 to 3 are the operands, 4 to 6 the raw sum and 7 to 10 the result. Raw rows are twice
    // as wide, 2 * 4 bits.
    const std::size_t width = i >= 4 && i < 7 ? 8 : 4;
    // Measures from the first digit to the end, which leaves out the indent: "    0011" gives 8 -
    // 4 = 4. Leading zeros are printed, so they count towards the width.
    EXPECT_EQ(rows[i].size() - rows[i].find_first_of("01"), width) << "row " << i;
  }
}

// Conversion truncates toward zero, and whatever does not fit after that becomes INT_MIN. So
// 2147483647.9 is still INT_MAX while 2147483648.0 is not, and -2147483648.9 reaches INT_MIN by
// plain truncation. The range has to be tested before the cast, because casting an out-of-range
// double or a NaN to int is undefined in C++. Being negative, INT_MIN is also why a NaN elem_count
// is refused and a NaN display is silent.
TEST(Gateway, SettingConversion) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {22.9, 22}, {-0.5, 0}, {-22.9, -22}, {2147483647.9, INT_MAX}, {-2147483648.9, INT_MIN},
      {2147483648.0, INT_MIN}, {-2147483649.0, INT_MIN}, {NAN, INT_MIN}, {-NAN, INT_MIN},
      {INFINITY, INT_MIN}, {-INFINITY, INT_MIN}, {1e300, INT_MIN}, {-0.0, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(setting_to_int(c.value), c.expected) << c.value;
}

// Goes to host::call directly because quorvsum would destroy the inputs before they could be
// compared. With nlhs 0 the full trace runs as well, so its reading of the operands is covered
// too.
TEST(Gateway, InputsAreNotWritten) {
  // The last segment of b has the opposite sign to its first, so the operand is not already of one
  // sign; any tidying done in place would change its bits.
  mxArray *a = row(a5), *b = column({0.5, 0, 0, 0, -0x1p-30});
  host::call_record rec = host::call(mexFunction, 0, {a, b});
  ASSERT_FALSE(rec.failed);
  for (mxArray *o : rec.outputs) host::destroy_array(o);
  EXPECT_EQ(bits_of(host::doubles_of(a)), bits_of(a5));
  EXPECT_EQ(bits_of(host::doubles_of(b)), bits_of({0.5, 0, 0, 0, -0x1p-30}));
  // Freed only now, after both comparisons, since this test still owns the inputs.
  host::destroy_array(a);
  host::destroy_array(b);
}

}  // namespace
