// Raw sums that are finite, but whose segments lie so far from normal form
// that the stages scale one past the double range: quorvsum gives their
// exact value rounded once (quorvround's result on the raw sum), never an
// infinity or a NaN picked up on the way. MPFR is the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "arith/sum.h"
#include "gateway_support.h"
#include "ops/ops_reference.h"

namespace {

double *vector_storage(void *v, int len) {
  vec *sum = static_cast<vec *>(v);
  sum->assign(static_cast<std::size_t>(len) + 1, 0.0);
  return sum->data();
}

// The raw sum of a and b (n segments each), as raw addition leaves it.
vec raw_sum(const vec &a, const vec &b, int mant_length) {
  vec sum;
  const int len = raw_add(silent_tracer{}, a.data(), b.data(), static_cast<int>(a.size()),
                          mant_length, {vector_storage, &sum});
  sum.resize(static_cast<std::size_t>(len));
  return sum;
}

// What the stages alone make of the raw sum.
vec stages_of(vec raw, int mant_length) {
  const int count = static_cast<int>(raw.size());
  raw.push_back(0.0);
  normalize(silent_tracer{}, raw.data(), count, mant_length);
  return raw;
}

// Whether the stages lost the finite raw sum: a value that is not finite,
// other than an overflow alone in segment 0.
bool lost(const vec &raw, const vec &stages) {
  if (!non_finite_text(raw).empty() || std::isfinite(stages[0])) return false;
  for (std::size_t i = 1; i < stages.size(); i++)
    if (stages[i] != 0.0) return true;
  return false;
}

// The raw sum's exact value in the nearest form one segment longer.
vec rounded_once(const vec &raw, int mant_length) {
  return expected_result(ref_op::round, raw, {}, mant_length, mant_length,
                         static_cast<int>(raw.size()) + 1);
}

vec call_sum(const vec &a, const vec &b, int mant_length, int display) {
  const call_outcome r = quorvsum(1, {row(a), row(b), scalar(mant_length),
                                      scalar(static_cast<double>(a.size())), scalar(display)});
  EXPECT_FALSE(r.failed) << r.error;
  return r.failed ? vec{} : r.outputs[0];
}

TEST(LostSum, TableRowsAtEveryDisplayLevel) {
  for (const auto &cells : read_table("lost_sums.txt")) {
    const int mant_length = std::stoi(cells[1]);
    const vec a = parse_vector(cells[2]), b = parse_vector(cells[3]);
    const vec want = parse_vector(cells[4]);
    SCOPED_TRACE(cells[0]);
    const vec raw = raw_sum(a, b, mant_length);
    // The table's row is the reference's, and the stages alone lose it
    // where the row says so.
    EXPECT_EQ(bits_of(rounded_once(raw, mant_length)), bits_of(want));
    EXPECT_EQ(lost(raw, stages_of(raw, mant_length)), cells[5] == "lost");
    for (int display = 0; display <= 3; display++)
      EXPECT_EQ(bits_of(call_sum(a, b, mant_length, display)), bits_of(want))
          << "display " << display;
  }
}

// A segment of the kinds that put segments far from normal form: zero,
// subnormal, tiny, huge, or ordinary, of either sign.
double far_segment(std::mt19937_64 &g) {
  std::uniform_int_distribution<int> kind(0, 5);
  std::uniform_real_distribution<double> unit(0.5, 1.0);
  const double sign = g() & 1 ? -1.0 : 1.0;
  switch (kind(g)) {
    case 0: return 0.0;
    case 1: return sign * std::ldexp(static_cast<double>(g() >> 12), -1074);
    case 2: return sign * std::ldexp(unit(g), std::uniform_int_distribution<int>(-1021, -900)(g));
    case 3: return sign * std::ldexp(unit(g), std::uniform_int_distribution<int>(900, 1023)(g));
    default: return sign * std::ldexp(unit(g), std::uniform_int_distribution<int>(-60, 60)(g));
  }
}

// Random operands of those segments: wherever the stages lose the sum, the
// call gives it rounded once; everywhere else it gives what the stages
// give, bit for bit, which is finite unless the sum overflows.
TEST(LostSum, FarSegmentsGiveTheStagesOrTheSumRoundedOnce) {
  std::mt19937_64 g(20270103);
  int lost_sums = 0;
  for (int k = 0; k < 4000; k++) {
    const int mant_length = std::uniform_int_distribution<int>(1, 53)(g);
    const int n = std::uniform_int_distribution<int>(1, 5)(g);
    vec a(n), b(n);
    for (double &x : a) x = far_segment(g);
    for (double &x : b) x = far_segment(g);
    const vec raw = raw_sum(a, b, mant_length), stages = stages_of(raw, mant_length);
    const bool was_lost = lost(raw, stages);
    lost_sums += was_lost;
    const vec got = call_sum(a, b, mant_length, k % 100 == 0 ? 3 : 0);
    SCOPED_TRACE("L " + std::to_string(mant_length) + ", a " + bits_of(a) + ", b " + bits_of(b));
    ASSERT_EQ(bits_of(got), bits_of(was_lost ? rounded_once(raw, mant_length) : stages));
    if (non_finite_text(raw).empty() && !non_finite_text(got).empty()) {
      ASSERT_TRUE(std::isinf(got[0]) && !lost(raw, got));
    }
  }
  EXPECT_GT(lost_sums, 100) << lost_sums;  // the draws reach such sums at all
}

vec rounded_here(vec raw, int mant_length) {
  raw.push_back(0.0);
  round_raw_sum(raw.data(), static_cast<int>(raw.size()) - 1, mant_length);
  return raw;
}

// The rounding alone, on raw sums of every shape, as the reference
// rounds them; and its corners by name.
TEST(LostSum, RawSumsRoundAsTheReference) {
  const struct {
    const char *name;
    int mant_length;
    vec raw;
  } corners[] = {
      {"rounds up past the largest double", 1, {1.7976931348623157e308}},
      {"the same, negative", 1, {-1.7976931348623157e308}},
      {"a tie to even, down", 1, {1.25}},
      {"a tie to even, up", 1, {1.75}},
      {"just above a tie", 1, {1.25 + std::ldexp(1.0, -40)}},
      {"cancels to zero", 1, {1.0, -2.0}},
      {"the smallest subnormal below a huge segment", 3, {std::ldexp(1.0, 1000), 4.9e-324}},
      {"a borrow through every digit", 7, {std::ldexp(1.0, 900), -4.9e-324, 0.0, 0.0}},
      {"subnormal grid only", 53, {4.9e-324, 4.9e-324, -1e-320}},
  };
  for (const auto &c : corners) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bits_of(rounded_here(c.raw, c.mant_length)), bits_of(rounded_once(c.raw, c.mant_length)));
  }
  std::mt19937_64 g(7);
  for (int k = 0; k < 20000; k++) {
    const int mant_length = std::uniform_int_distribution<int>(1, 53)(g);
    vec raw(std::uniform_int_distribution<int>(1, 12)(g));
    for (double &x : raw) x = far_segment(g);
    SCOPED_TRACE("L " + std::to_string(mant_length) + ", raw " + bits_of(raw));
    ASSERT_EQ(bits_of(rounded_here(raw, mant_length)), bits_of(rounded_once(raw, mant_length)));
  }
}

// Above 53 bits a chunk is no double: the stages' result stands.
TEST(LostSum, WiderSegmentsKeepTheStagesResult) {
  const vec a{std::ldexp(1.0, -1000), std::ldexp(1.0, 1000)}, b{0.0, 0.0};
  for (int mant_length : {54, 100}) {
    const vec raw = raw_sum(a, b, mant_length), stages = stages_of(raw, mant_length);
    ASSERT_TRUE(lost(raw, stages));
    EXPECT_EQ(bits_of(call_sum(a, b, mant_length, 0)), bits_of(stages));
  }
}

}  // namespace
