// The calls quorvpacked refuses, each with its message and no block kept:
// storage columns that are not a quorvin's (cut short, wrong or NaN
// header values, sizes that overflow), read no further than the column
// holds; and the usage, the operation's name, the double operand, the
// precisions.
#include <gtest/gtest.h>

#include <cmath>

#include "packed_support.h"

namespace {

using v = std::vector<mxArray *>;

const char usage[] =
    "Usage: D = quorvpacked(OP, A, B [, 'a_double' or 'b_double']) or "
    "D = quorvpacked('uminus', A)";
const char not_a[] = "A is not a quorvin's storage";
const char not_b[] = "B is not a quorvin's storage";

// 1 at L = 53 and N = 1, a scalar's storage.
mxArray *one() { return column({1, 1, 1, 2, 1, 53}); }

// A column whose every element is given, header included.
mxArray *raw(const vec &d) { return column(d); }

const double nan = std::nan("");
const double two31 = 2147483648.0;

// Storage columns that must be refused, each as A of 'plus' (and of
// 'uminus' and 'lt', and as B).
const struct {
  const char *name;
  vec d;
} malformed[] = {
    {"too short for a header", {1, 2, 1, 53}},
    {"length short of the header's", {1, 1, 2, 1, 53}},
    {"length past the header's", {1, 1, 1, 1, 2, 1, 53}},
    {"mant_length 0", {1, 1, 1, 2, 1, 0}},
    {"mant_length 54", {1, 1, 1, 2, 1, 54}},
    {"mant_length 1.5", {1, 1, 1, 2, 1, 1.5}},
    {"mant_length NaN", {1, 1, 1, 2, 1, nan}},
    {"mant_length Inf", {1, 1, 1, 2, 1, INFINITY}},
    {"elem_count 0", {1, 1, 2, 0, 53}},
    {"elem_count NaN", {1, 1, 1, 2, nan, 53}},
    {"elem_count past max_number_bits", {1, 1, 1, 2, 9893, 53}},
    {"elem_count -1", {1, 1, 1, 2, -1, 53}},
    {"one dimension", {1, 1, 1, 1, 53}},
    {"dimension count NaN", {1, 1, 1, nan, 1, 53}},
    {"dimension count past the column", {1, 1, 1, 4, 1, 53}},
    {"dimension count huge", {1, 1, 1, 1e300, 1, 53}},
    {"a negative dimension", {1, -1, -1, 2, 1, 53}},
    {"a fractional dimension", {1, 0.5, 2, 2, 1, 53}},
    {"a NaN dimension", {1, nan, 1, 2, 1, 53}},
    // Empty by its 0, but with a dimension past any host's.
    {"a dimension of 2^31", {two31, 0, 2, 1, 53}},
    {"dimensions whose product overflows", {1, 2147483647, 2147483647, 2147483647, 3, 1, 53}},
    // 2^64 wrapped would be 0, the length an empty array's column has.
    {"dimensions whose product wraps to zero", {65536, 65536, 65536, 65536, 4, 1, 53}},
};

std::vector<refused_case> refusals() {
  std::vector<refused_case> cases;
  for (const auto &m : malformed) {
    const vec d = m.d;
    cases.push_back({m.name, 1, [d] { return v{char_row("plus"), raw(d), one()}; }, not_a});
    cases.push_back({m.name, 1, [d] { return v{char_row("lt"), one(), raw(d)}; }, not_b});
    cases.push_back({m.name, 1, [d] { return v{char_row("uminus"), raw(d)}; }, not_a});
    cases.push_back({m.name, 1, [d] { return v{char_row("times"), column({2}), raw(d),
                                               char_row("a_double")}; }, not_b});
  }
  const std::vector<refused_case> others = {
      {"no inputs", 1, [] { return v{}; }, usage},
      {"two outputs", 2, [] { return v{char_row("plus"), one(), one()}; }, usage},
      {"plus of one", 1, [] { return v{char_row("plus"), one()}; }, usage},
      {"uminus of two", 1, [] { return v{char_row("uminus"), one(), one()}; }, usage},
      {"five inputs", 1, [] { return v{char_row("plus"), one(), one(), char_row("a_double"), one()}; }, usage},
      {"another form", 1, [] { return v{char_row("plus"), one(), one(), char_row("A_double")}; }, usage},
      {"a form of a number", 1, [] { return v{char_row("plus"), one(), one(), scalar(1)}; }, usage},
      {"an unknown op", 1, [] { return v{char_row("power"), one(), one()}; },
       "OP must be one of plus, minus, times, rdivide, ldivide, uminus, eq, ne, lt, le, gt, ge"},
      {"an op in capitals", 1, [] { return v{char_row("PLUS"), one(), one()}; },
       "OP must be one of plus, minus, times, rdivide, ldivide, uminus, eq, ne, lt, le, gt, ge"},
      {"an op of a number", 1, [] { return v{scalar(1), one(), one()}; },
       "OP must be one of plus, minus, times, rdivide, ldivide, uminus, eq, ne, lt, le, gt, ge"},
      {"a row", 1, [] { return v{char_row("plus"), row({1, 1, 1, 2, 1, 53}), one()}; }, not_a},
      {"a 3-D column", 1, [] { return v{char_row("plus"), of_class(host::mx_class::double_, {6, 1, 2}, 1), one()}; }, not_a},
      {"single", 1, [] { return v{char_row("plus"), of_class(host::mx_class::single, {6, 1}, 1), one()}; }, not_a},
      {"complex", 1, [] { return v{char_row("plus"), one(), of_class(host::mx_class::double_, {6, 1}, 1, true)}; }, not_b},
      {"sparse", 1, [] { return v{char_row("plus"), host::make_sparse(6, 1, {0}, {0}, {1.0}), one()}; }, not_a},
      {"a double where storage goes", 1, [] { return v{char_row("plus"), one(), scalar(2)}; }, not_b},
      {"double A single", 1, [] { return v{char_row("plus"), of_class(host::mx_class::single, {1, 1}, 1), one(), char_row("a_double")}; },
       "A must be a real full double array"},
      {"double B complex", 1, [] { return v{char_row("plus"), one(), of_class(host::mx_class::double_, {1, 1}, 1, true), char_row("b_double")}; },
       "B must be a real full double array"},
      {"double B sparse", 1, [] { return v{char_row("eq"), one(), host::make_sparse(1, 1, {0}, {0}, {1.0}), char_row("b_double")}; },
       "B must be a real full double array"},
      {"double B logical", 1, [] { return v{char_row("plus"), one(), of_class(host::mx_class::logical, {1, 2, 2}, 0), char_row("b_double")}; },
       "B must be a real full double array"},
      {"double A and storage A", 1, [] { return v{char_row("plus"), one(), scalar(2), char_row("a_double")}; }, not_b},
      {"mant_lengths", 1, [] { return v{char_row("plus"), one(), column({1, 1, 1, 2, 1, 52})}; },
       "quorvin: operands must have the same mant_length and elem_count, not (53, 1) and (52, 1): "
       "convert one with quorvin(x, 'mant_length', 53, 'elem_count', 1)"},
      {"elem_counts", 1, [] { return v{char_row("ge"), packed({1, 0, 0, 0, 0}, {1, 1}, 22, 5), packed({1, 0, 0, 0, 0, 0}, {1, 1}, 22, 6)}; },
       "quorvin: operands must have the same mant_length and elem_count, not (22, 5) and (22, 6): "
       "convert one with quorvin(x, 'mant_length', 22, 'elem_count', 5)"},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  return cases;
}

TEST(PackedRefusals, EachCallWithItsMessage) {
  const std::vector<refused_case> cases = refusals();
  expect_refused(cases.data(), cases.size(), call_packed);
}

// A long size in the message is cut short rather than overrun.
TEST(PackedRefusals, LongSizesAreCutShort) {
  const dims_of_array many(40, 1.0);
  dims_of_array other = many;
  other[0] = 2;
  dims_of_array twos = many;
  twos[0] = 3;
  const packed_outcome r =
      call_packed(1, {char_row("plus"), packed({1, 1}, other, 53, 1), packed({1, 1, 1}, twos, 53, 1)});
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.error.rfind("quorvin: operands must have compatible sizes, not 2x1x1", 0), 0u) << r.error;
  EXPECT_NE(r.error.find("..."), std::string::npos) << r.error;
  EXPECT_LT(r.error.size(), 200u);
}

}  // namespace
