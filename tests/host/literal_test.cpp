// The runner's MATLAB-style literals: class, size, flags and the exact bits
// of every element, the text that is refused and the messages that say why,
// and calls of the caller's functions inside a literal.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display.h"
#include "literal.h"

namespace {

using host::mx_class;
using tools::parse_literal;

// One literal and everything its parsed array must show. The test compares each field on its own,
// so a wrong class, size or bit pattern is reported separately.
struct full_case {
  const char *text;
  mx_class cls;
  // Expected size as the array reports it. Trailing ones past the second dimension are dropped, so
  // zeros(1,5,1,1) expects {1, 5}, while zeros(1,1,5) keeps all three.
  std::vector<std::size_t> dims;
  // The text hex_line must give: one hex word per element, as wide as the class (16 digits for
  // double, 8 for single, 4 for char), in column-major order. So [1,2;3,4] reads 1, 3, 2, 4. A
  // cell prints its size in braces, then its elements joined by "; ", and an empty element leaves
  // nothing between the separators.
  const char *bits;  // real parts, then imaginary parts
  // Last and defaulted, so only the complex rows have to spell it out. complex([1 2], 0) expects
  // true although its imaginary parts are all zero.
  bool complex = false;
};

// Shared by the 1-by-5 and the 1-by-1-by-5 cases: their bits are the same, so only dims tells them
// apart.
const char zeros5[] =
    "0000000000000000 0000000000000000 0000000000000000 0000000000000000 0000000000000000";
const char ones5[] =
    "3ff0000000000000 3ff0000000000000 3ff0000000000000 3ff0000000000000 3ff0000000000000";
// The doubles 1, 2 and 3, which several spellings must all give: plain ranges, ranges inside
// brackets and nested rows.
const char one_to_3[] = "3ff0000000000000 4000000000000000 4008000000000000";

const full_case full_cases[] = {
    // scalars
    {"22", mx_class::double_, {1, 1}, "4036000000000000"},
    {" -3.5 ", mx_class::double_, {1, 1}, "c00c000000000000"},
    {"1e-5", mx_class::double_, {1, 1}, "3ee4f8b588e368f1"},
    {"0.1", mx_class::double_, {1, 1}, "3fb999999999999a"},
    {".5", mx_class::double_, {1, 1}, "3fe0000000000000"},
    {"5.", mx_class::double_, {1, 1}, "4014000000000000"},
    {"+2E+1", mx_class::double_, {1, 1}, "4034000000000000"},
    {"1e400", mx_class::double_, {1, 1}, "7ff0000000000000"},
    {"-1e-400", mx_class::double_, {1, 1}, "8000000000000000"},
    {"Inf", mx_class::double_, {1, 1}, "7ff0000000000000"},
    {"-inf", mx_class::double_, {1, 1}, "fff0000000000000"},
    {"NaN", mx_class::double_, {1, 1}, "fff8000000000000"},
    {"-NaN", mx_class::double_, {1, 1}, "7ff8000000000000"},
    {"-0", mx_class::double_, {1, 1}, "8000000000000000"},
    {"+0", mx_class::double_, {1, 1}, "0000000000000000"},
    {"0x1p-22", mx_class::double_, {1, 1}, "3e90000000000000"},
    {"-0x1.8p+1", mx_class::double_, {1, 1}, "c008000000000000"},
    {"0X.8P1", mx_class::double_, {1, 1}, "3ff0000000000000"},
    {"hex2num('fff8000000000000')", mx_class::double_, {1, 1}, "fff8000000000000"},
    {"hex2num('7FF0000000000001')", mx_class::double_, {1, 1}, "7ff0000000000001"},
    {"hex2num('3ff')", mx_class::double_, {1, 1}, "3ff0000000000000"},
    {"-hex2num('0000000000000001')", mx_class::double_, {1, 1}, "8000000000000001"},
    // brackets
    {"[1.5 0.25 0 0 0]", mx_class::double_, {1, 5},
     "3ff8000000000000 3fd0000000000000 0000000000000000 0000000000000000 0000000000000000"},
    {"[1,2;3,4]", mx_class::double_, {2, 2},
     "3ff0000000000000 4008000000000000 4000000000000000 4010000000000000"},
    {"[1;2;3]", mx_class::double_, {3, 1}, "3ff0000000000000 4000000000000000 4008000000000000"},
    {"[ 1 -2\t, +3 ]", mx_class::double_, {1, 3},
     "3ff0000000000000 c000000000000000 4008000000000000"},
    {"[1,]", mx_class::double_, {1, 1}, "3ff0000000000000"},
    {"[1 2;]", mx_class::double_, {1, 2}, "3ff0000000000000 4000000000000000"},
    {"[1 2\n3 4]", mx_class::double_, {2, 2},
     "3ff0000000000000 4008000000000000 4000000000000000 4010000000000000"},
    {"[-0 hex2num('0000000000000003') NaN -Inf 0x1p-1074]", mx_class::double_, {1, 5},
     "8000000000000000 0000000000000003 fff8000000000000 fff0000000000000 0000000000000001"},
    {"[]", mx_class::double_, {0, 0}, ""},
    {"[ ; ]", mx_class::double_, {0, 0}, ""},
    // text
    {"'text'", mx_class::char_, {1, 4}, "0074 0065 0078 0074"},
    {"'it''s'", mx_class::char_, {1, 4}, "0069 0074 0027 0073"},
    {"''", mx_class::char_, {0, 0}, ""},
    // class conversions: round half away, saturate, NaN to 0
    {"single(0.1)", mx_class::single, {1, 1}, "3dcccccd"},
    {"single([1 -1e300 3.4028235677973366e38])", mx_class::single, {1, 3},
     "3f800000 ff800000 7f800000"},
    {"int8([2.5 -2.5 127.5 -200 NaN])", mx_class::int8, {1, 5}, "03 fd 7f 80 00"},
    {"uint8([-1 255.5 0.49999999999999994 Inf])", mx_class::uint8, {1, 4}, "00 ff 00 ff"},
    {"int16([-32768.5 32767.5])", mx_class::int16, {1, 2}, "8000 7fff"},
    {"uint16(65535.4)", mx_class::uint16, {1, 1}, "ffff"},
    {"int32([2147483647.5 -Inf 1.5])", mx_class::int32, {1, 3}, "7fffffff 80000000 00000002"},
    {"uint32(-Inf)", mx_class::uint32, {1, 1}, "00000000"},
    {"int64([1e19 -1e19 Inf -2.5])", mx_class::int64, {1, 4},
     "7fffffffffffffff 8000000000000000 7fffffffffffffff fffffffffffffffd"},
    {"uint64([1e20 -5 2.5 9007199254740993])", mx_class::uint64, {1, 4},
     "ffffffffffffffff 0000000000000000 0000000000000003 0020000000000000"},
    {"int8(int64(1e19))", mx_class::int8, {1, 1}, "7f"},
    {"double(int8(-5.5))", mx_class::double_, {1, 1}, "c018000000000000"},
    {"logical([2 0 -0.5 -0])", mx_class::logical, {1, 4}, "01 00 01 00"},
    {"int8('a')", mx_class::int8, {1, 1}, "61"},
    // complex
    {"complex(1, 2)", mx_class::double_, {1, 1}, "3ff0000000000000 4000000000000000", true},
    {"complex([1 2], 0)", mx_class::double_, {1, 2},
     "3ff0000000000000 4000000000000000 0000000000000000 0000000000000000", true},
    {"complex(-0, [1;2])", mx_class::double_, {2, 1},
     "8000000000000000 8000000000000000 3ff0000000000000 4000000000000000", true},
    {"complex(int8(1), 2.5)", mx_class::int8, {1, 1}, "01 03", true},
    {"int16(complex(1.5, -2.5))", mx_class::int16, {1, 1}, "0002 fffd", true},
    // zeros
    {"zeros(1, 5)", mx_class::double_, {1, 5}, zeros5},
    {"zeros(1,1,5)", mx_class::double_, {1, 1, 5}, zeros5},
    {"zeros(1,5,1,1)", mx_class::double_, {1, 5}, zeros5},
    {"zeros(2)", mx_class::double_, {2, 2},
     "0000000000000000 0000000000000000 0000000000000000 0000000000000000"},
    {"zeros(0, 3)", mx_class::double_, {0, 3}, ""},
    {"zeros(1, -2)", mx_class::double_, {1, 0}, ""},
    {"zeros()", mx_class::double_, {1, 1}, "0000000000000000"},
    {"single(zeros(1,2))", mx_class::single, {1, 2}, "00000000 00000000"},
    // ones, as zeros
    {"ones(1,5)", mx_class::double_, {1, 5}, ones5},
    {"ones(1,1,5)", mx_class::double_, {1, 1, 5}, ones5},
    {"ones(2)", mx_class::double_, {2, 2},
     "3ff0000000000000 3ff0000000000000 3ff0000000000000 3ff0000000000000"},
    {"ones(0, 3)", mx_class::double_, {0, 3}, ""},
    {"ones(1, -2)", mx_class::double_, {1, 0}, ""},
    {"ones()", mx_class::double_, {1, 1}, "3ff0000000000000"},
    {"int8(ones(1,2))", mx_class::int8, {1, 2}, "01 01"},
    // ranges: 1-by-N of a + k*s, where every sum is exact
    {"1:3", mx_class::double_, {1, 3}, one_to_3},
    {"1 : 3", mx_class::double_, {1, 3}, one_to_3},
    {"1:2.5", mx_class::double_, {1, 2}, "3ff0000000000000 4000000000000000"},
    {"1.5:4", mx_class::double_, {1, 3}, "3ff8000000000000 4004000000000000 400c000000000000"},
    {"5:-2:1", mx_class::double_, {1, 3}, "4014000000000000 4008000000000000 3ff0000000000000"},
    {"1 : 2 : 6", mx_class::double_, {1, 3}, "3ff0000000000000 4008000000000000 4014000000000000"},
    {"-1:0x1p-1:1", mx_class::double_, {1, 5},
     "bff0000000000000 bfe0000000000000 0000000000000000 3fe0000000000000 3ff0000000000000"},
    {"0:-1:-2", mx_class::double_, {1, 3}, "0000000000000000 bff0000000000000 c000000000000000"},
    {"-2:0", mx_class::double_, {1, 3}, "c000000000000000 bff0000000000000 0000000000000000"},
    // 0.001 is no thousandth, but 2 and 3 times it are exact
    {"0:0.001:0.003", mx_class::double_, {1, 4},
     "0000000000000000 3f50624dd2f1a9fc 3f60624dd2f1a9fc 3f689374bc6a7efa"},
    // the end 2^53 is an element, though 2^53 + 1 would round onto it
    {"9007199254740990:9007199254740992", mx_class::double_, {1, 3},
     "433ffffffffffffe 433fffffffffffff 4340000000000000"},
    {"0x1p-1074:0x1p-1074:0x1p-1072", mx_class::double_, {1, 4},
     "0000000000000001 0000000000000002 0000000000000003 0000000000000004"},
    {"2*1:3", mx_class::double_, {1, 2}, "4000000000000000 4008000000000000"},  // ':' loosest
    {"1:3*0.5", mx_class::double_, {1, 1}, "3ff0000000000000"},
    {"1:0", mx_class::double_, {1, 0}, ""},
    {"5:1", mx_class::double_, {1, 0}, ""},
    {"1:0:5", mx_class::double_, {1, 0}, ""},
    {"1:-0:5", mx_class::double_, {1, 0}, ""},
    {"-0:-1", mx_class::double_, {1, 0}, ""},
    {"1:-1:5", mx_class::double_, {1, 0}, ""},
    // ranges and rows as elements of brackets; empty rows as MATLAB keeps them
    {"[0 1:3 5]", mx_class::double_, {1, 5},
     "0000000000000000 3ff0000000000000 4000000000000000 4008000000000000 4014000000000000"},
    {"[1:3]", mx_class::double_, {1, 3}, one_to_3},
    {"[1 :3]", mx_class::double_, {1, 3}, one_to_3},
    {"[1: 3]", mx_class::double_, {1, 3}, one_to_3},
    {"[2 -1:0]", mx_class::double_, {1, 3}, "4000000000000000 bff0000000000000 0000000000000000"},
    {"[1:2; 3 4]", mx_class::double_, {2, 2},
     "3ff0000000000000 4008000000000000 4000000000000000 4010000000000000"},
    {"[[1 2] 3]", mx_class::double_, {1, 3}, one_to_3},
    {"[zeros(1,2) -ones(1,1)]", mx_class::double_, {1, 3},
     "0000000000000000 0000000000000000 bff0000000000000"},
    {"[1:0 4]", mx_class::double_, {1, 1}, "4010000000000000"},
    {"[1:0; 4]", mx_class::double_, {1, 1}, "4010000000000000"},
    {"[1:0]", mx_class::double_, {1, 0}, ""},
    {"[1:0, 1:0]", mx_class::double_, {1, 0}, ""},
    {"[1:0; 1:0]", mx_class::double_, {2, 0}, ""},
    {"[[] 1:0]", mx_class::double_, {1, 0}, ""},
    {"[[]; []]", mx_class::double_, {0, 0}, ""},
    // signs of any value: char and logical become double, integers saturate
    {"-[1 -0]", mx_class::double_, {1, 2}, "bff0000000000000 0000000000000000"},
    {"-zeros(1,2)", mx_class::double_, {1, 2}, "8000000000000000 8000000000000000"},
    {"-[NaN Inf]", mx_class::double_, {1, 2}, "7ff8000000000000 fff0000000000000"},
    {"+[1 2]", mx_class::double_, {1, 2}, "3ff0000000000000 4000000000000000"},
    {"-'a'", mx_class::double_, {1, 1}, "c058400000000000"},
    {"+'a'", mx_class::double_, {1, 1}, "4058400000000000"},
    {"-logical(1)", mx_class::double_, {1, 1}, "bff0000000000000"},
    {"-single(0.1)", mx_class::single, {1, 1}, "bdcccccd"},
    {"-int8([-128 5])", mx_class::int8, {1, 2}, "7f fb"},
    {"-uint8(5)", mx_class::uint8, {1, 1}, "00"},
    {"-int64(-9223372036854775808)", mx_class::int64, {1, 1}, "7fffffffffffffff"},
    // by a scalar: one IEEE double product or quotient an element
    {"[1:3]*0.5", mx_class::double_, {1, 3}, "3fe0000000000000 3ff0000000000000 3ff8000000000000"},
    {"0.5*[1 2 3]", mx_class::double_, {1, 3}, "3fe0000000000000 3ff0000000000000 3ff8000000000000"},
    {"2*ones(1,2)", mx_class::double_, {1, 2}, "4000000000000000 4000000000000000"},
    {"[1 2 3]/4", mx_class::double_, {1, 3}, "3fd0000000000000 3fe0000000000000 3fe8000000000000"},
    {"[1:3]*0.1", mx_class::double_, {1, 3}, "3fb999999999999a 3fc999999999999a 3fd3333333333334"},
    {"[1:3]/10", mx_class::double_, {1, 3}, "3fb999999999999a 3fc999999999999a 3fd3333333333333"},
    {"1/3*3", mx_class::double_, {1, 1}, "3ff0000000000000"},  // left to right
    {"2*-3", mx_class::double_, {1, 1}, "c018000000000000"},
    {"-2 * 3", mx_class::double_, {1, 1}, "c018000000000000"},
    {"[1 *2]", mx_class::double_, {1, 1}, "4000000000000000"},
    {"[1 /2, 3]", mx_class::double_, {1, 2}, "3fe0000000000000 4008000000000000"},
    {"[1e308 -1e308]*10", mx_class::double_, {1, 2}, "7ff0000000000000 fff0000000000000"},
    {"[-1 2]*0", mx_class::double_, {1, 2}, "8000000000000000 0000000000000000"},
    {"[5 -5]/Inf", mx_class::double_, {1, 2}, "0000000000000000 8000000000000000"},
    {"[NaN 1]*2", mx_class::double_, {1, 2}, "fff8000000000000 4000000000000000"},
    {"3*0x1p-1074/2", mx_class::double_, {1, 1}, "0000000000000002"},  // a tie, to even
    {"zeros(1,0)*2", mx_class::double_, {1, 0}, ""},
    {"[]/2", mx_class::double_, {0, 0}, ""},
    // cells: each element any literal, rows as in brackets; cell(...) of []
    {"{'ab', 1; [], {}}", mx_class::cell, {2, 2}, "{2x2} 0061 0062; ; 3ff0000000000000; {0x0}"},
    {"{ 1 , -2 }", mx_class::cell, {1, 2}, "{1x2} 3ff0000000000000; c000000000000000"},
    {"{1; 2:3}", mx_class::cell, {2, 1}, "{2x1} 3ff0000000000000; 4000000000000000 4008000000000000"},
    {"{1;}", mx_class::cell, {1, 1}, "{1x1} 3ff0000000000000"},
    {"{[1 2]*2}", mx_class::cell, {1, 1}, "{1x1} 4000000000000000 4010000000000000"},
    {"{}", mx_class::cell, {0, 0}, "{0x0}"},
    {"cell(2, 1)", mx_class::cell, {2, 1}, "{2x1} ; "},
    {"cell(0, 3)", mx_class::cell, {0, 3}, "{0x3}"},
    {"cell(1, 1, 2)", mx_class::cell, {1, 1, 2}, "{1x1x2} ; "},
};

// Test names show the text, control characters escaped.
std::string printable(const char *text) {
  std::string out;
  // Only newline and tab are replaced, the two control characters the table's texts use. Any other
  // character is copied unchanged, so a new case with another control character needs a branch
  // here.
  for (const char *p = text; *p; p++)
    out += *p == '\n' ? std::string("\\n") : *p == '\t' ? std::string("\\t") : std::string(1, *p);
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// full_case. Without it the parameter would be printed as raw bytes.
void PrintTo(const full_case &c, std::ostream *os) { *os << printable(c.text); }

class full_literal : public ::testing::TestWithParam<full_case> {};

// The checks are all EXPECT, so one run reports every property that differs and not just the
// first.
TEST_P(full_literal, HasClassSizeFlagsAndBits) {
  const full_case &c = GetParam();
  // The owning pointer keeps the array alive for the checks below, which borrow it through get(),
  // and frees it at the end of the test.
  tools::array_ptr a = parse_literal(c.text);
  EXPECT_EQ(host::class_of(a.get()), c.cls);
  EXPECT_EQ(host::dims_of(a.get()), c.dims);
  EXPECT_EQ(host::is_complex(a.get()), c.complex);
  EXPECT_FALSE(host::is_sparse(a.get()));
  EXPECT_EQ(tools::hex_line(a.get()), c.bits);
}

// ValuesIn makes one test per table row, so adding a row is enough to add a test. The prefix
// Literal is used again for the other suites, which is allowed because the suite name differs.
INSTANTIATE_TEST_SUITE_P(Literal, full_literal, ::testing::ValuesIn(full_cases));

// A sparse result is described by its stored elements and not by hex text, so that the zeros left
// out of storage are part of what is tested.
struct sparse_case {
  const char *text;
  mx_class cls;
  std::vector<std::size_t> dims;
  std::vector<double> stored_re;  // the nonzeros, column-major
  // Runs parallel to stored_re. Whether it is empty is also the expected complex flag, so a
  // complex case must store at least one element to be expressible here.
  std::vector<double> stored_im;  // empty when real
};

// An element is stored when either part is nonzero: complex([0 1 0], [2 0 0]) keeps 0+2i and 1+0i,
// hence {0, 1} and {2, 0}. NaN counts as nonzero and -0 as zero, so [0 NaN -0 -1] stores two
// elements. In [0 2;3 0] the 3 comes first because its column does.
const sparse_case sparse_cases[] = {
    {"sparse([0 2;3 0])", mx_class::double_, {2, 2}, {3, 2}, {}},
    {"sparse([0 NaN -0 -1])", mx_class::double_, {1, 4}, {NAN, -1}, {}},
    {"sparse(logical([1 0 7]))", mx_class::logical, {1, 3}, {1, 1}, {}},
    {"logical(sparse([0 5]))", mx_class::logical, {1, 2}, {1}, {}},
    {"sparse(complex([0 1 0], [2 0 0]))", mx_class::double_, {1, 3}, {0, 1}, {2, 0}},
    {"sparse(zeros(2,3))", mx_class::double_, {2, 3}, {}, {}},
    {"sparse([])", mx_class::double_, {0, 0}, {}, {}},
    {"-sparse([0 2])", mx_class::double_, {1, 2}, {-2}, {}},
    {"-sparse(logical([1 0]))", mx_class::double_, {1, 2}, {-1}, {}},
};

// The texts of this table hold no control characters, so they are printed without escaping.
void PrintTo(const sparse_case &c, std::ostream *os) { *os << c.text; }

class sparse_literal : public ::testing::TestWithParam<sparse_case> {};

// Reads the stored elements of the class as doubles.
std::vector<double> stored(const void *data, mx_class cls, std::size_t count) {
  // Takes only logical and double data: any class but logical is read as double. The data must
  // hold at least count elements of that class.
  std::vector<double> values;
  // A logical takes one byte and a double eight, so the pointer is cast by class before it is
  // indexed. The byte 1 becomes 1.0, which lets one table of doubles serve both classes.
  for (std::size_t k = 0; k < count; k++)
    values.push_back(cls == mx_class::logical ? static_cast<const unsigned char *>(data)[k]
                                              : static_cast<const double *>(data)[k]);
  return values;
}

// Equal values with equal signs; any NaN matches any NaN.
bool same_values(const std::vector<double> &a, const std::vector<double> &b) {
  // Must come first: the loop below indexes b with positions of a.
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); k++) {
    // NaN compares unequal even to itself, so a pair of NaNs has to be recognised before the
    // values are compared.
    bool both_nan = std::isnan(a[k]) && std::isnan(b[k]);
    // 0 == -0 holds, so the sign bits are compared as well. With equal signs and values the pair
    // matches, and a NaN against a number fails on the first comparison.
    if (!both_nan && (a[k] != b[k] || std::signbit(a[k]) != std::signbit(b[k]))) return false;
  }
  return true;
}

TEST_P(sparse_literal, HoldsTheNonzeros) {
  const sparse_case &c = GetParam();
  tools::array_ptr a = parse_literal(c.text);
  // ASSERT, because the reads further down treat the data as a list of stored elements, which
  // holds for a sparse array only.
  ASSERT_TRUE(host::is_sparse(a.get()));
  EXPECT_EQ(host::class_of(a.get()), c.cls);
  EXPECT_EQ(host::dims_of(a.get()), c.dims);
  // Also an ASSERT: the imaginary data is read below whenever stored_im is filled, so the array
  // has to be known to be complex by then.
  ASSERT_EQ(host::is_complex(a.get()), !c.stored_im.empty());
  // Taken from the expected values, this count sets how many elements are read from the real and
  // from the imaginary data.
  std::size_t n = c.stored_re.size();
  EXPECT_TRUE(same_values(stored(host::real_data(a.get()), c.cls, n), c.stored_re));
  if (!c.stored_im.empty()) {
    EXPECT_TRUE(same_values(stored(host::imag_data(a.get()), c.cls, n), c.stored_im));
  }
}

INSTANTIATE_TEST_SUITE_P(Literal, sparse_literal, ::testing::ValuesIn(sparse_cases));

// Texts for which only the type of the error matters here; exact messages belong to refusal_cases.
// Many sit one character from an accepted form: [1-2] and [1 - 2] are refused where [1 -2] gives
// two elements, 1 : fails where 1 : 3 is a range, and 0x10 lacks the exponent that 0x1p-22 has.
const char *const refused[] = {
    "", " ", "[1 2", "[1 2]]", "[1,,2]", "[,1]", "[1 2;3]", "[1-2]", "[1 2)",
    "1 2", "1.5.3", "--3", "1e", "1e+", ".", "0x10", "0x.p1", "0xg", "2i",
    "\"text\"", "'abc", "pi", "foo(1)", "Inf(2)", "zeros", "zeros(1", "zeros(1,)",
    "hex2num('xyz')", "hex2num('00000000000000000')", "hex2num(5)", "hex2num('')",
    "int8(1, 2)", "int8()", "complex(1)", "complex([1 2], [1 2 3])", "complex('a', 1)",
    "complex(int8(1), int16(1))", "complex(complex(1, 1), 1)", "logical(NaN)",
    "logical([1 NaN])", "logical(complex(1, 1))", "logical('a')", "sparse(int8(1))",
    "sparse(zeros(2,2,2))", "single(sparse(1))", "zeros(1.5)", "zeros([1 2])",
    "zeros(NaN)", "zeros('a')", "zeros(1e300)",
    // operators: MATLAB's blanks, one sign, no power, grouping or transpose
    "[1 - 2]", "- 3", "+-1", "1:2:3:4", "[1:2:3:4]", "1:", ":3", "1 :", "*2", "2*", "2**3",
    "[1 2]*", "(1:3)", "2^3", "[1:3]'", "1:2 3",
    // cells
    "{1", "{1 2}}", "{,1}", "{1,,2}", "{1 2; 3}", "-{1}", "[{1}]", "double({1})", "cell(1.5)",
    "cell({1})",
};

class refused_literal : public ::testing::TestWithParam<const char *> {};

// Another exception type fails the test too, so a standard library exception leaking out of number
// or size conversion would be noticed.
TEST_P(refused_literal, IsALiteralError) {
  EXPECT_THROW(parse_literal(GetParam()), tools::literal_error);
}

INSTANTIATE_TEST_SUITE_P(Literal, refused_literal, ::testing::ValuesIn(refused));

// The messages of the refusals that say why: what() after "bad literal "TEXT": ".
struct refusal_case {
  // Serves twice: it is parsed, and it is quoted inside the expected message.
  const char *text;
  const char *message;
};

// Given when some element a + k*s has no exact double. 0:0.1:1 falls here because 3 times the
// double 0.1 needs rounding, while 0:0.001:0.003 is accepted since its few multiples are exact.
const char range_rounded[] =
    "the range's elements would be rounded, which MATLAB and Octave do differently: "
    "write them out, as in [0.1 0.2 0.3]";
// 16777216 is 2^24. The limit counts elements and not the end value, so 1:16777216 is accepted and
// 0:16777216, with one element more, is not.
const char range_too_long[] = "a range has at most 16777216 elements";
// Applies only where the range has elements: -0:-1 is empty and accepted as 1-by-0. A positive
// zero at either end is accepted as well, as in -2:0.
const char range_zero[] =
    "a range from or to -0: its zero's sign differs between MATLAB and Octave; "
    "write the elements out";
// Covers the step as well as both ends: 1:Inf:3 is refused although its endpoints are finite.
const char range_finite[] =
    "a range takes finite endpoints and step: write NaN and Inf elements out";
// No conversion is made for a range: int8(1):3 is refused, and so is complex(2, 0) as an end,
// though its imaginary part is zero. An empty end such as 1:[] is not a scalar either.
const char range_scalars[] = "a range takes real double scalars";
// Brackets join rows only, so a column such as [1;2] inside them is refused, while [[1 2] 3] is
// accepted. The same message answers every other class, cells among them.
const char bracket_element[] = "an element of [...] is a real double scalar or row";

// Pairs each refused text with its full reason. Where a text breaks several rules, the row also
// fixes which is reported: NaN:3 is refused for being not finite, and 1:1e15 for its length. The
// NaN rows differ from [NaN 1]*2, which is accepted, because there only one operand of each
// product is a NaN and the result is fixed.
const refusal_case refusal_cases[] = {
    // ranges whose elements MATLAB and Octave would not both give exactly
    {"0:0.1:1", range_rounded},
    {"1:1e-10:1.0000000003", range_rounded},
    {"9007199254740992:9007199254740994", range_rounded},  // 2^53 + 1
    {"0:1:2.9999999999999996", range_rounded},  // an end within their tolerance of 3
    {"1:1.0000000000000002", range_rounded},
    {"0:0.5:1.0000000000000002", range_rounded},
    {"1e308:1e308", range_rounded},  // the first and last sum to Inf
    {"1:1e15", range_too_long},
    {"0:16777216", range_too_long},  // one past, by count rather than estimate
    {"-0:2", range_zero},
    {"2:-1:-0", range_zero},
    {"-0:-0", range_zero},
    {"1:Inf", range_finite},
    {"1:Inf:3", range_finite},
    {"NaN:3", range_finite},
    {"1:NaN:3", range_finite},
    {"[1 2]:3", range_scalars},
    {"1:[]", range_scalars},
    {"int8(1):3", range_scalars},
    {"1:complex(2, 0)", range_scalars},
    // products and quotients by a scalar only, of real full doubles
    {"[1 2]*[3 4]", "* takes a scalar on one side: a matrix product is not taken"},
    {"2/[1 2]", "/ takes a scalar divisor: a matrix division is not taken"},
    {"[1 2]/[1 2]", "/ takes a scalar divisor: a matrix division is not taken"},
    {"int8(2)*3", "* takes real, full double values"},
    {"[1 2]/'a'", "/ takes real, full double values"},
    {"sparse(1)*2", "* takes real, full double values"},
    {"complex(1, 1)*2", "* takes real, full double values"},
    {"NaN*[1 NaN]", "* of two NaNs: which NaN it keeps is not fixed"},
    {"[NaN 1]/NaN", "/ of two NaNs: which NaN it keeps is not fixed"},
    // elements of brackets
    {"[zeros(2) 1]", bracket_element},
    {"[[1;2] 3]", bracket_element},
    {"['a' 1]", bracket_element},
    {"[int8(1) 2]", bracket_element},
    {"[complex(1, 1)]", bracket_element},
    {"[sparse(1)]", bracket_element},
    {"[1:3; 1:2]", "the rows differ in length"},
    // signs of real values
    {"-complex(1, 2)", "a sign takes real values: write complex(-RE, -IM)"},
    {"+complex(1, 0)", "a sign takes real values: write complex(-RE, -IM)"},
    // ones, as zeros
    {"ones(1.5)", "ones takes integer sizes"},
    {"ones([1 2])", "ones takes real scalar sizes"},
    {"ones(1e300)", "ones: size too large"},
    // cells: as MATLAB takes them, and no arithmetic
    {"{1, 2; 3}", "the rows of {...} differ in length"},
    {"-{1}", "a sign takes no cell array"},
    {"[{1} 2]", bracket_element},
    {"int8({1})", "a cell array cannot be converted to another class"},
    {"{1}*2", "* takes real, full double values"},
    {"1:{2}", range_scalars},
    {"complex({1}, 1)", "complex takes two real, full, numeric parts"},
    {"cell(-1.5)", "cell takes integer sizes"},
};

void PrintTo(const refusal_case &c, std::ostream *os) { *os << c.text; }

class refusal : public ::testing::TestWithParam<refusal_case> {};

// The message is compared whole, so a change of wording in the parser has to be made in the table
// as well.
TEST_P(refusal, SaysWhy) {
  const refusal_case &c = GetParam();
  try {
    parse_literal(c.text);
    // Reached only when the parser accepts the text; without it such a case would pass silently.
    FAIL() << "no error";
  } catch (const tools::literal_error &e) {
    // The right side is built as a std::string, which makes == compare characters. Two plain char
    // pointers would be compared by address.
    EXPECT_EQ(e.what(), "bad literal \"" + std::string(c.text) + "\": " + c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Literal, refusal, ::testing::ValuesIn(refusal_cases));

// The longest range allowed, which takes 128 MiB of doubles. Its neighbour one element longer is
// refused in refusal_cases, so together they pin the limit from both sides.
TEST(LiteralRange, HoldsUpTo2To24Elements) {
  tools::array_ptr a = parse_literal("1:16777216");
  // The vector is wrapped in parentheses because the preprocessor would otherwise split the
  // macro's arguments at the comma inside the braces.
  ASSERT_EQ(host::dims_of(a.get()), (std::vector<std::size_t>{1, 16777216}));
  const double *x = static_cast<const double *>(host::real_data(a.get()));
  EXPECT_EQ(x[0], 1);
  // The last element equals its one-based position. Together with the first it shows that the
  // range starts and ends where it should without reading all of it.
  EXPECT_EQ(x[16777215], 16777216);
}

// Nesting is bounded, so that no text runs the parser out of stack: 200
// levels are taken, one more is refused.
TEST(LiteralNesting, StopsAt200Levels) {
  // Builds depth levels from depth - 1 pairs of brackets, since the number inside counts as a
  // level itself: nested(3) is [[1]]. The depth must be at least 1.
  const auto nested = [](int depth) {
    return std::string(depth - 1, '[') + "1" + std::string(depth - 1, ']');
  };
  // Brackets around a single scalar add no dimension, so 199 pairs still give a 1-by-1 array.
  tools::array_ptr a = parse_literal(nested(200));
  EXPECT_EQ(host::dims_of(a.get()), (std::vector<std::size_t>{1, 1}));
  try {
    // In nested(201) the 200 brackets fill columns 1 to 200, so the number at column 201 is the
    // level too many. The long tail of brackets after it must not be reached: the error has to
    // name column 201.
    parse_literal(nested(201) + "," + std::string(100000, '['));
    FAIL() << "no error";
  } catch (const tools::literal_error &e) {
    EXPECT_NE(std::string(e.what()).find("nested more than 200 levels deep at column 201"),
              std::string::npos)
        << e.what();
  }
  // No closing bracket at all, so the depth has to be checked on the way in. A parser that
  // recursed to the end of the text first would go 100000 levels deep.
  EXPECT_THROW(parse_literal(std::string(100000, '[')), tools::literal_error);
}

// Text that is no literal at all gets the forms there are, the caller's
// functions among them.
TEST(LiteralError, ListsTheFormsWhereTheTextIsNoLiteral) {
  // The exact list that ends these messages. It has to be changed together with the parser's own
  // text whenever a form is added.
  const std::string forms =
      "literals are numbers (22, -3.5, 0x1p-22, Inf, NaN), [1 2; 3 4], a:b, a:s:b, 'text', "
      "{X, Y; Z, W}, cell(M,N), hex2num('3ff'), zeros(M,N), ones(M,N), double(X), int8(X) and the other class "
      "functions, complex(RE,IM), sparse(X), and -X, S*X, X*S, X/S of them";
  // Each text fails at a point where no literal can be read or where text is left over. The column
  // is one-based: in [1 - 2] the lone sign stands at column 5 because the blank after it keeps it
  // from being a sign.
  const std::pair<const char *, const char *> cases[] = {
      {"pi", "unknown name 'pi' at column 1"},
      {"(1:3)", "expected a literal at column 1"},
      {"[1 - 2]", "expected a literal at column 5"},
      {"1 2", "unexpected text at column 3"},
  };
  // Every text is parsed twice, without and with caller functions, and the second message must be
  // the first plus the names.
  for (const auto &c : cases) {
    std::string start = "bad literal \"" + std::string(c.first) + "\": " + c.second + "; ";
    try {
      parse_literal(c.first);
      // ADD_FAILURE and not FAIL, which would return from the test and skip the remaining cases.
      ADD_FAILURE() << c.first << ": no error";
    } catch (const tools::literal_error &e) {
      EXPECT_EQ(e.what(), start + forms);
    }
    // The function itself can be null because none of the texts calls twice or text. The names are
    // needed for the message alone, where they appear in the order given here.
    tools::function_calls calls{{"twice", "text"}, nullptr};
    try {
      parse_literal(c.first, calls);
      ADD_FAILURE() << c.first << ": no error";
    } catch (const tools::literal_error &e) {
      EXPECT_EQ(e.what(), start + forms + ", and calls of twice, text");
    }
  }
}

TEST(LiteralError, NamesTheTextAndTheColumn) {
  try {
    parse_literal("[1 2");
    FAIL() << "no error";
  } catch (const tools::literal_error &e) {
    // The text has four characters, so column 5 is the place just past its end. The message stops
    // there: a literal that was merely left open does not get the list of forms.
    EXPECT_STREQ(e.what(), "bad literal \"[1 2\": expected ']' at column 5");
  }
}

// ---- calls of the caller's functions

// Functions for the parser to call: "twice" doubles a double array, "text"
// gives a char row of its argument's text, "holed" a sparse array, "fails"
// throws, "pair" gives a cell of "ab" and its argument. Every call is logged with its first argument's elements.
struct call_log {
  // Entries in the order the calls were made, which is how the tests see that inner calls come
  // first and which calls never happened.
  std::vector<std::string> calls;

  // The returned function captures this and appends to calls, so the log has to outlive it and
  // must not be moved meanwhile.
  tools::function_calls functions() {
    // Only these names can be called: thrice is refused as it is not among them. The list and the
    // branches of the function below must be kept in step, as a name without a branch is treated
    // as twice.
    return {{"twice", "text", "holed", "fails", "pair"},
            [this](const std::string &name, const std::vector<const mxArray *> &args) {
              // A copy of the first argument's elements, empty for a call without arguments.
              // Further arguments only show up in the logged count.
              std::vector<double> first = args.empty() ? std::vector<double>() : host::doubles_of(args[0]);
              std::string entry = name + "(";
              // Cut to an integer to keep the entries short, so twice(1.5) is logged with a 1.
              for (double x : first) entry += std::to_string(static_cast<int>(x)) + " ";
              // The number before the closing bracket is the argument count: twice([1 2]) gives
              // "twice(1 2 1)", two elements and one argument, and text() gives "text(0)".
              calls.push_back(entry + std::to_string(args.size()) + ")");
              // Comes after the logging, so that a call that throws is still found in the log.
              if (name == "fails") throw std::domain_error("the call failed");
              // A 1-by-2 array with one stored element. Each return names tools::array_ptr because
              // the lambda's return type is deduced, and all its returns must agree on it.
              if (name == "holed") return tools::array_ptr(host::make_sparse(1, 2, {0}, {1}, {5}));
              if (name == "text") return tools::array_ptr(host::make_string("ab"));
              if (name == "pair") {
                tools::array_ptr cell(host::make_cell({1, 2}));
                host::set_cell(cell.get(), 0, host::make_string("ab"));
                // Without an argument first is empty, so pair() puts an empty row in the second
                // element. That is the blank between the separators in the expected text of
                // {pair(), twice(1)}.
                host::set_cell(cell.get(), 1, host::make_row(first));
                return cell;
              }
              // Doubles the copy, so the caller's const arguments stay as they were.
              for (double &x : first) x *= 2;
              return tools::array_ptr(host::make_row(first));
            }};
  }
};

TEST(LiteralCall, TheOutputIsAValueLikeAnyOther) {
  struct call_case {
    const char *text;
    mx_class cls;
    std::vector<std::size_t> dims;
    const char *bits;
    // Arguments are evaluated before the call that takes them: twice(twice(1), 7) logs "twice(1
    // 1)" and then "twice(2 2)", whose first 2 is the inner result and whose second is the
    // argument count.
    std::vector<std::string> calls;  // in the order made
  };
  // Outputs are used where a literal could stand: as an argument of a conversion, in brackets, as
  // the end of a range, in a cell. hex2num(text()) reads the returned "ab" as hex digits and fills
  // up with zeros on the right.
  const call_case cases[] = {
      {"twice([1 2])", mx_class::double_, {1, 2}, "4000000000000000 4010000000000000", {"twice(1 2 1)"}},
      {"int8(twice(1.5))", mx_class::int8, {1, 1}, "03", {"twice(1 1)"}},
      {"twice(twice(1), 7)", mx_class::double_, {1, 1}, "4010000000000000", {"twice(1 1)", "twice(2 2)"}},
      {"complex(twice(1), twice(3))", mx_class::double_, {1, 1}, "4000000000000000 4018000000000000",
       {"twice(1 1)", "twice(3 1)"}},
      {"text()", mx_class::char_, {1, 2}, "0061 0062", {"text(0)"}},
      {"hex2num(text())", mx_class::double_, {1, 1}, "ab00000000000000", {"text(0)"}},
      {"[twice(1) 3]*2", mx_class::double_, {1, 2}, "4010000000000000 4018000000000000", {"twice(1 1)"}},
      {"twice(1):twice(2)", mx_class::double_, {1, 3}, "4000000000000000 4008000000000000 4010000000000000",
       {"twice(1 1)", "twice(2 1)"}},
      {"pair(3)", mx_class::cell, {1, 2}, "{1x2} 0061 0062; 4008000000000000", {"pair(3 1)"}},
      {"{pair(), twice(1)}", mx_class::cell, {1, 2}, "{1x2} {1x2} 0061 0062; ; 4000000000000000",
       {"pair(0)", "twice(1 1)"}},
  };
  for (const call_case &c : cases) {
    // A fresh log for each case, so its entries can be compared whole.
    call_log log;
    // Counted before the parse. The inner block destroys both the result and the function object,
    // so the count afterwards must be back at this value.
    std::size_t before = host::live_blocks();
    {
      tools::array_ptr a = parse_literal(c.text, log.functions());
      // The cases run in one loop and not as separate tests, so each check adds the text to say
      // which case failed.
      EXPECT_EQ(host::class_of(a.get()), c.cls) << c.text;
      EXPECT_EQ(host::dims_of(a.get()), c.dims) << c.text;
      EXPECT_EQ(tools::hex_line(a.get()), c.bits) << c.text;
    }
    EXPECT_EQ(log.calls, c.calls) << c.text;
    EXPECT_EQ(host::live_blocks(), before) << c.text;  // arguments and outputs freed
  }
}

TEST(LiteralCall, OnlyTheCallersFunctionsAndFullOutputs) {
  call_log log;
  EXPECT_THROW(parse_literal("twice(1)"), tools::literal_error);  // no functions given
  EXPECT_THROW(parse_literal("thrice(1)", log.functions()), tools::literal_error);
  // The missing bracket has to be found before the function runs: the log at the end of the test
  // holds no entry for twice.
  EXPECT_THROW(parse_literal("twice(1", log.functions()), tools::literal_error);
  // Here the call does take place and is logged; it is its sparse output that is refused.
  EXPECT_THROW(parse_literal("holed()", log.functions()), tools::literal_error);
  try {
    // The inner call throws while the argument of twice is being evaluated, so twice itself is
    // never called. The exception must arrive with its own type and message, not turned into a
    // literal_error.
    parse_literal("twice(fails(3))", log.functions());
    FAIL() << "no error";
  } catch (const std::domain_error &e) {  // passed on as it was thrown
    EXPECT_STREQ(e.what(), "the call failed");
  }
  // One log serves all the attempts above, so this also proves that the refused ones before
  // holed() made no call.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"holed(0)", "fails(3 1)"}));
}

}  // namespace
