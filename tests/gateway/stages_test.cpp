// quorvstages: the stages of quorvsum's silent sum, through the stand-in
// host: its result against quorvsum's, its raw sum against raw_add's, and
// its refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "gateway/quorvsum_gateway.h"
#include "gateway_support.h"

namespace {

const double nan_value = std::nan("");
const double inf_value = INFINITY;

// The inputs of the golden calls (tests/calls/cases.txt) that make a sum.
struct sum_case {
  const char *name;
  vec a, b;
  int mant_length;
};

// Both operands of a row have the same length: inputs_of sends a.size() as elem_count, and the
// first two outputs are compared with a and b whole, so a longer b would come back cut and fail.
// The last row gives its NaNs different payloads, so that a comparison of bits can tell them
// apart.
const sum_case sums[] = {
    {"sum_level0", {1.5, 0.25, 0, 0, 0}, {0.75, 0, 0, 0, 0}, 22},
    {"readme", {1.5, 0.25}, {0.75, 0}, 4},
    {"narrow_rows", {3, 0.75}, {0.75, 3}, 4},
    {"truncated_settings", {1, 2, 3}, {4, 5, 6}, 10},
    {"zero_a", {0, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, 22},
    {"zero_both", {0, -0.0, 0}, {-0.0, 0, 0}, 22},
    {"no_overlap_gap", {1, 0, 0, 0, 0}, {0x1p-154, 0, 0, 0, 0}, 22},
    {"cancel", {1, 2, 3, 4, 5}, {-1, -2, -3, -4, -5}, 22},
    {"mixed_signs", {1, -0.25, 0}, {-0.5, 0.125, 3}, 22},
    {"zero_predecessor", {1, 0, -0.5}, {0x1p-60, 0, 0}, 22},
    {"nan_segment", {1, nan_value, -0.5}, {0.25, 0, 0}, 22},
    {"nan_negative", {-1, nan_value}, {-0.5, 0}, 22},
    {"beyond_range", {1e200, 0, 0, 0, 0}, {1e-200, 0, 0, 0, 0}, 22},
    {"subnormal", {0x3p-1074, 0}, {0x1p-1074, 0}, 22},
    {"inf_segment", {1, inf_value, -0.5}, {0.25, 0, 0}, 22},
    {"inf_both_signs", {-inf_value, 1}, {inf_value, 0}, 22},
    {"pow2_subnormal", {1, 1, 0}, {0.5, 0, 0}, 1074},
    {"pow2_beyond", {1, 1, 1}, {0x1p-1074, 0, 0}, 1100},
    {"ldexp_subnormal", {1, 0.75, -0.5, 0.25}, {-1, 0x1.0000000000001p-1022, 0, 0}, 600},
    {"overflow", {1e308, 1e308}, {1e308, -1e308}, 22},
    {"subnormal_sum", {0x3p-1074, 0x3p-1074}, {-0x1p-1074, 0}, 1},
    {"nan_meets_nan_lower", {1, std::nan("3")}, {1, std::nan("4")}, 22},
};

// The arrays are made anew for each call, since a call destroys its inputs. With display the list
// gets a fifth input of 0, which keeps quorvsum silent when it has an output; quorvstages refuses
// five inputs.
std::vector<mxArray *> inputs_of(const sum_case &c, bool display) {
  std::vector<mxArray *> in = {row(c.a), row(c.b), scalar(c.mant_length),
                               scalar(static_cast<double>(c.a.size()))};
  if (display) in.push_back(scalar(0));
  return in;
}

// The outputs live just as long as the callback runs, so their values and dims are copied there. A
// slot left null adds an empty entry to both lists, which keeps their indices in step with the
// output numbers.
call_outcome stages(int nlhs, const std::vector<mxArray *> &inputs) {
  call_outcome out;
  out.blocks_kept = call_once(quorvstages_function, nlhs, inputs,
                              [&out](const host::call_record &rec) {
                                out.failed = rec.failed;
                                out.error = rec.error;
                                out.printed = rec.printed;
                                for (mxArray *slot : rec.outputs) {
                                  out.outputs.push_back(slot ? host::doubles_of(slot) : vec{});
                                  out.dims.push_back(slot ? host::dims_of(slot)
                                                          : std::vector<std::size_t>{});
                                }
                              });
  return out;
}

using dims = std::vector<std::size_t>;

// The four outputs are checked against separate sources: the operands themselves, a direct run of
// raw_add, and quorvsum's silent result. A wrong fourth output beside a right third one therefore
// points to the steps after raw addition.
TEST(Stages, EachStageOfTheGoldenSums) {
  for (const sum_case &c : sums) {
    SCOPED_TRACE(c.name);
    const call_outcome s = stages(4, inputs_of(c, false));
    const call_outcome q = quorvsum(1, inputs_of(c, true));
    ASSERT_FALSE(s.failed) << s.error;
    ASSERT_EQ(s.outputs.size(), 4u);
    EXPECT_EQ(s.printed, "");
    EXPECT_EQ(s.blocks_kept, 0u);
    EXPECT_EQ(bits_of(s.outputs[0]), bits_of(c.a));
    EXPECT_EQ(bits_of(s.outputs[1]), bits_of(c.b));
    const raw_add_run raw = run_raw_add(c.a, c.b, c.mant_length, 0);
    EXPECT_EQ(bits_of(s.outputs[2]), bits_of(raw.sum));
    EXPECT_EQ(bits_of(s.outputs[3]), bits_of(q.outputs[0]));
    const std::size_t len = raw.sum.size();
    EXPECT_EQ(s.dims[2], (dims{1, len}));
    EXPECT_EQ(s.dims[3], (dims{1, len + 1}));
  }
}

// Fewer outputs make only those, A standing for ans when none is asked
// for, and leave no block behind; an operand's shape is not kept.
TEST(Stages, OutputsAskedFor) {
  // With mant_length 4 the exponents of 1.5 and 0.75 differ by 1, less than a segment, so the raw
  // sum has 2 * 2 - 1 = 3 segments and the result 4. The second operand is a column of three
  // values; elem_count 2 drops its 7, and the outputs are rows all the same.
  const vec a = {1.5, 0.25}, b = {0.75, 0};
  for (int nlhs = 0; nlhs <= 4; nlhs++) {
    SCOPED_TRACE(nlhs);
    const call_outcome s = stages(nlhs, {column(a), column({0.75, 0, 7}), scalar(4), scalar(2)});
    ASSERT_FALSE(s.failed) << s.error;
    EXPECT_EQ(s.blocks_kept, 0u);
    // With no outputs asked for, slot 0 is still filled, so nlhs 0 and 1 check the same single
    // output.
    const std::size_t made = nlhs < 1 ? 1 : static_cast<std::size_t>(nlhs);
    ASSERT_GE(s.outputs.size(), made);
    const vec want[] = {a, b, {2.25, 0.25, 0}, {2.25, 0.25, 0, 0}};
    for (std::size_t i = 0; i < made; i++) {
      EXPECT_EQ(bits_of(s.outputs[i]), bits_of(want[i])) << "output " << i;
      EXPECT_EQ(s.dims[i], (dims{1, want[i].size()}));
    }
  }
}

// Without settings the call must act as with mant_length 22 and elem_count 5, and five segments a
// side give 2 * 5 - 1 = 9 raw ones here.
TEST(Stages, DefaultsAndNoSegments) {
  const vec a = {1.5, 0.25, 0, 0, 0}, b = {0.75, 0, 0, 0, 0};
  const call_outcome s = stages(4, {row(a), row(b)});
  const call_outcome q = quorvsum(1, {row(a), row(b)});
  ASSERT_FALSE(s.failed) << s.error;
  EXPECT_EQ(bits_of(s.outputs[3]), bits_of(q.outputs[0]));
  EXPECT_EQ(s.dims[2], (dims{1, 9}));
  // With elem_count 0 the raw sum is a 1-by-0 array, yet the result still has its one segment
  // more, a zero.
  const call_outcome none = stages(4, {row({}), row({}), scalar(22), scalar(0)});
  ASSERT_FALSE(none.failed) << none.error;
  EXPECT_EQ(none.dims[0], (dims{1, 0}));
  EXPECT_EQ(none.dims[2], (dims{1, 0}));
  EXPECT_EQ(bits_of(none.outputs[3]), bits_of({0.0}));
}

const char stages_usage[] =
    "Usage: [A, B, RAW, R] = quorvstages(a, b [, mant_length [, elem_count]])";

TEST(Stages, Refusals) {
  struct refusal {
    const char *name;
    int nlhs;
    // A function, so that a case's arrays are made just before the call that destroys them.
    std::vector<mxArray *> (*make)();
    const char *message;
  };
  // The rows also pin the order of the checks: with five outputs the one-element operands are too
  // short for the default elem_count of 5, but the usage text comes first. The 2-by-5 matrix has
  // elements enough, so it is refused for its shape.
  const refusal cases[] = {
      {"five outputs", 5, [] { return std::vector<mxArray *>{row({1}), row({1})}; }, stages_usage},
      {"one input", 1, [] { return std::vector<mxArray *>{row({1, 0, 0, 0, 0})}; }, stages_usage},
      {"five inputs", 1,
       [] { return std::vector<mxArray *>{row({1}), row({1}), scalar(22), scalar(1), scalar(0)}; },
       stages_usage},
      {"matrix a", 1, [] { return std::vector<mxArray *>{host::make_array(host::mx_class::double_, {2, 5}, false), row({1, 0, 0, 0, 0})}; },
       "Input[0] must be a Quorvin format number"},
      {"short b", 1, [] { return std::vector<mxArray *>{row({1, 0, 0, 0, 0}), row({1, 0})}; },
       "Input[1] must be a full double array of at least elem_count elements"},
      {"mant_length 0", 1, [] { return std::vector<mxArray *>{row({1, 0}), row({1, 0}), scalar(0), scalar(2)}; },
       "Input[2] (mant_length) must be a whole number from 1 to 1073741823"},
      {"empty elem_count", 1, [] { return std::vector<mxArray *>{row({1, 0}), row({1, 0}), scalar(22), row({})}; },
       "Input[3] (elem_count) must be a non-empty full double array"},
      {"elem_count too large", 1, [] { return std::vector<mxArray *>{row({}), row({}), scalar(22), scalar(0x1p30)}; },
       "Input[0] must be a Quorvin format number"},
  };
  for (const refusal &c : cases) {
    SCOPED_TRACE(c.name);
    const call_outcome s = stages(c.nlhs, c.make());
    EXPECT_TRUE(s.failed);
    EXPECT_EQ(s.error, c.message);
    EXPECT_EQ(s.printed, "");
  }
}

}  // namespace
