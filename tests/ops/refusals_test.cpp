// The calls the functions refuse, one table through the gateway, each
// with its message and no block kept; and the calls that run out of
// memory, under every cap, with MATLAB's message and nothing kept.
#include <gtest/gtest.h>

#include "../decimal/memory_sweep.h"
#include "gateway/ops/ops_gateway.h"
#include "ops_rows.h"

namespace {

using host::mx_class;
using v = std::vector<mxArray *>;

template <host::entry_fn entry>
quorv_outcome call_entry(int nlhs, const std::vector<mxArray *> &inputs) {
  return call_quorv_function(entry, nlhs, inputs);
}

const char matrix_a[] = "A must be a full real double matrix, one number a row";
const char matrix_b[] = "B must be a full real double matrix, one number a row";
const char column_a[] =
    "A is a column vector: pass one number as a row (A.'), or one-segment numbers with the option 'column'";
const char column_b[] =
    "B is a column vector: pass one number as a row (B.'), or one-segment numbers with the option 'column'";
const char rows_message[] = "A and B must have the same number of rows, or one of them a single row";
const char mant_message[] = "mant_length must be a whole number from 1 to 53";
const char count_22[] =
    "elem_count must be a whole number from 1 to 23831 (mant_length*elem_count at most 524288)";
const char count_53[] =
    "elem_count must be a whole number from 1 to 9892 (mant_length*elem_count at most 524288)";
const char too_wide_a[] = "A must have at most 1048576 columns";
const char exact_wide_a[] =
    "A must have at most 9892 columns at this mant_length (mant_length*columns at most 524288)";

mxArray *ones(std::size_t m, std::size_t n) { return of_class(mx_class::double_, {m, n}, 1); }

// The refusals every binary function shares, with its usage message
// (three inputs are quorvadd's sum of rows, and refused by the others).
std::vector<refused_case> binary_cases(const char *usage, bool sums_rows) {
  std::vector<refused_case> cases = {
      {"no inputs", 1, [] { return v{}; }, usage},
      {"two outputs", 2, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3)}; }, usage},
      {"an option not 'column'", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), char_row("Column")}; }, usage},
      {"'column' twice", 1, [] { return v{ones(3, 1), ones(3, 1), scalar(22), scalar(3), char_row("column"), char_row("column")}; }, usage},
      {"'column' for elem_count", 1, [] { return v{ones(3, 1), ones(3, 1), scalar(22), char_row("column"), char_row("column")}; }, count_22},
      {"A int8", 1, [] { return v{of_class(mx_class::int8, {1, 2}, 0), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A single", 1, [] { return v{of_class(mx_class::single, {1, 2}, 0), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A char", 1, [] { return v{char_row("12"), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A logical", 1, [] { return v{of_class(mx_class::logical, {1, 2}, 0), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A complex", 1, [] { return v{of_class(mx_class::double_, {1, 2}, 1, true), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A sparse", 1, [] { return v{host::make_sparse(1, 2, {0}, {0}, {1.0}), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"A 1-by-2-by-2", 1, [] { return v{of_class(mx_class::double_, {1, 2, 2}, 1), ones(1, 2), scalar(22), scalar(3)}; }, matrix_a},
      {"B complex", 1, [] { return v{ones(1, 2), of_class(mx_class::double_, {1, 2}, 1, true), scalar(22), scalar(3)}; }, matrix_b},
      {"B sparse", 1, [] { return v{ones(1, 2), host::make_sparse(2, 2, {0}, {0}, {1.0}), scalar(22), scalar(3)}; }, matrix_b},
      {"B 2-by-1-by-3", 1, [] { return v{ones(1, 2), of_class(mx_class::double_, {2, 1, 3}, 1), scalar(22), scalar(3)}; }, matrix_b},
      {"A a column", 1, [] { return v{ones(3, 1), ones(1, 2), scalar(22), scalar(3)}; }, column_a},
      {"B a column", 1, [] { return v{ones(1, 2), ones(3, 1), scalar(22), scalar(3)}; }, column_b},
      {"A 3-by-0", 1, [] { return v{ones(3, 0), ones(1, 2), scalar(22), scalar(3)}; }, "A must have at least one column"},
      {"rows 2 and 3", 1, [] { return v{ones(2, 2), ones(3, 2), scalar(22), scalar(3)}; }, rows_message},
      {"rows 0 and 2", 1, [] { return v{ones(0, 2), ones(2, 2), scalar(22), scalar(3)}; }, rows_message},
      {"mant_length 0", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(0), scalar(3)}; }, mant_message},
      {"mant_length 54", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(54), scalar(3)}; }, mant_message},
      {"mant_length 22.5", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22.5), scalar(3)}; }, mant_message},
      {"mant_length NaN", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(NAN), scalar(3)}; }, mant_message},
      {"mant_length empty", 1, [] { return v{ones(1, 2), ones(1, 2), row({}), scalar(3)}; }, mant_message},
      {"mant_length int32", 1, [] { return v{ones(1, 2), ones(1, 2), of_class(mx_class::int32, {1, 1}, 0), scalar(3)}; }, mant_message},
      {"elem_count 0", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(0)}; }, count_22},
      {"elem_count past the bits", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(23832)}; }, count_22},
      {"elem_count past the bits at 53", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(53), scalar(9893)}; }, count_53},
      {"elem_count complex", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), of_class(mx_class::double_, {1, 1}, 3, true)}; }, count_22},
      {"A too wide", 1, [] { return v{ones(1, 1048577), ones(1, 2), scalar(22), scalar(3)}; }, too_wide_a},
  };
  if (sums_rows) {
    cases.push_back({"the sum: two outputs", 2, [] { return v{ones(1, 2), scalar(22), scalar(3)}; }, usage});
    cases.push_back({"the sum: A a column", 1, [] { return v{ones(3, 1), scalar(22), scalar(3)}; }, column_a});
    cases.push_back({"the sum: mant_length 54", 1, [] { return v{ones(1, 2), scalar(54), scalar(3)}; }, mant_message});
    cases.push_back({"the sum: A too wide", 1, [] { return v{ones(1, 9893), scalar(53), scalar(3)}; }, exact_wide_a});
  } else {
    cases.push_back({"three inputs", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22)}; }, usage});
  }
  return cases;
}

TEST(OpsRefusals, BinaryFunctions) {
  struct function {
    const char *name;
    quorv_outcome (*call)(int, const std::vector<mxArray *> &);
    const char *usage;
    bool exact;  // forms the operands' exact values: mant_length * columns bounded
  };
  const function functions[] = {
      {"quorvadd", call_entry<quorvadd_function>, "Usage: R = quorvadd(A, B, mant_length, elem_count [, 'column']) or R = quorvadd(A, mant_length, elem_count [, 'column'])", false},
      {"quorvsub", call_entry<quorvsub_function>, "Usage: R = quorvsub(A, B, mant_length, elem_count [, 'column'])", false},
      {"quorvmul", call_entry<quorvmul_function>, "Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])", true},
      {"quorvdiv", call_entry<quorvdiv_function>, "Usage: R = quorvdiv(A, B, mant_length, elem_count [, 'column'])", true},
  };
  for (const function &f : functions) {
    SCOPED_TRACE(f.name);
    const std::vector<refused_case> cases = binary_cases(f.usage, f.call == call_entry<quorvadd_function>);
    expect_refused(cases.data(), cases.size(), f.call);
    // 9893 columns of 53 bits: beyond the exact operands' bits, any
    // length for a sum.
    const quorv_outcome wide = f.call(1, {ones(1, 9893), ones(1, 2), scalar(53), scalar(3)});
    EXPECT_EQ(wide.failed, f.exact);
    EXPECT_EQ(wide.error, f.exact ? exact_wide_a : "");
    EXPECT_EQ(wide.blocks_kept, 0u);
  }
}

TEST(OpsRefusals, UnaryFunctionsAndQuorvcmp) {
  const char round_usage[] =
      "Usage: R = quorvround(Q, mant_length, elem_count [, 'column']) or "
      "R = quorvround(Q, mant_length_in, mant_length_out, elem_count [, 'column'])";
  const char sqrt_usage[] = "Usage: R = quorvsqrt(A, mant_length, elem_count [, 'column'])";
  const char cmp_usage[] = "Usage: C = quorvcmp(A, B, mant_length [, 'column'])";
  const refused_case round_cases[] = {
      {"two inputs", 1, [] { return v{ones(1, 2), scalar(22)}; }, round_usage},
      {"five inputs", 1, [] { return v{ones(1, 2), scalar(22), scalar(22), scalar(3), scalar(3)}; }, round_usage},
      {"two outputs", 2, [] { return v{ones(1, 2), scalar(22), scalar(3)}; }, round_usage},
      {"Q single", 1, [] { return v{of_class(mx_class::single, {1, 2}, 0), scalar(22), scalar(3)}; }, "Q must be a full real double matrix, one number a row"},
      {"Q a column", 1, [] { return v{ones(2, 1), scalar(22), scalar(3)}; },
       "Q is a column vector: pass one number as a row (Q.'), or one-segment numbers with the option 'column'"},
      {"mant_length 54", 1, [] { return v{ones(1, 2), scalar(54), scalar(3)}; }, mant_message},
      {"mant_length_in 0", 1, [] { return v{ones(1, 2), scalar(0), scalar(22), scalar(3)}; },
       "mant_length_in must be a whole number from 1 to 1073741823"},
      {"mant_length_in 2^30", 1, [] { return v{ones(1, 2), scalar(1073741824), scalar(22), scalar(3)}; },
       "mant_length_in must be a whole number from 1 to 1073741823"},
      {"mant_length_out 54", 1, [] { return v{ones(1, 2), scalar(100), scalar(54), scalar(3)}; },
       "mant_length_out must be a whole number from 1 to 53"},
      {"elem_count for mant_length_out", 1, [] { return v{ones(1, 2), scalar(1), scalar(22), scalar(23832)}; }, count_22},
      {"Q too wide", 1, [] { return v{ones(1, 1048577), scalar(22), scalar(3)}; }, "Q must have at most 1048576 columns"},
  };
  expect_refused(round_cases, sizeof round_cases / sizeof round_cases[0], call_entry<quorvround_function>);
  const refused_case sqrt_cases[] = {
      {"four inputs", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3)}; }, sqrt_usage},
      {"A sparse", 1, [] { return v{host::make_sparse(1, 1, {0}, {0}, {4.0}), scalar(22), scalar(3)}; }, matrix_a},
      {"A a column", 1, [] { return v{ones(2, 1), scalar(22), scalar(3)}; }, column_a},
      {"elem_count 0", 1, [] { return v{ones(1, 2), scalar(22), scalar(0)}; }, count_22},
      {"A too wide for its exact value", 1, [] { return v{ones(1, 9893), scalar(53), scalar(3)}; }, exact_wide_a},
  };
  expect_refused(sqrt_cases, sizeof sqrt_cases / sizeof sqrt_cases[0], call_entry<quorvsqrt_function>);
  const refused_case cmp_cases[] = {
      {"an elem_count", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3)}; }, cmp_usage},
      {"two outputs", 2, [] { return v{ones(1, 2), ones(1, 2), scalar(22)}; }, cmp_usage},
      {"B int16", 1, [] { return v{ones(1, 2), of_class(mx_class::int16, {1, 2}, 0), scalar(22)}; }, matrix_b},
      {"B a column", 1, [] { return v{ones(1, 2), ones(4, 1), scalar(22)}; }, column_b},
      {"rows 4 and 3", 1, [] { return v{ones(4, 2), ones(3, 2), scalar(22)}; }, rows_message},
      {"mant_length 0", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(0)}; }, mant_message},
  };
  expect_refused(cmp_cases, sizeof cmp_cases / sizeof cmp_cases[0], call_entry<quorvcmp_function>);
}

struct OpsMemory : capped {};

TEST_F(OpsMemory, EveryFunctionRunsOutCleanly) {
  // Results of many rows, long operands and long results: the output's
  // block, the scratch rows and the big integers each run out in turn.
  random_source g(9);
  const rows_of a = draw_rows(40, [&] { return random_canonical(g, 52, 30, -20, 20); });
  const rows_of b = draw_rows(40, [&] { return random_canonical(g, 52, 12, -20, 20); });
  const ref_op ops[] = {ref_op::round, ref_op::add, ref_op::sub, ref_op::mul,
                        ref_op::div,   ref_op::sqrt, ref_op::cmp};
  for (ref_op op : ops) {
    sweep<quorv_outcome>(op_name(op), [&] { return call_op({op, a, b, 52, 25}); });
    sweep<quorv_outcome>(op_name(op), [&] { return call_op({op, {a[0]}, b, 52, 400}); });
  }
  sweep<quorv_outcome>("quorvround from a long mant_length",
                       [&] { return call_op({ref_op::round, a, {}, 53, 60, 100000}); });
  // A small result of a long operand, and a long quotient of short ones:
  // the scratch rows and the big integers need more than the output.
  const vec wide = random_canonical(g, 22, 100000, -5, 5);
  sweep<quorv_outcome>("a sum of a long operand", [&] { return call_op({ref_op::add, {wide}, {{1}}, 22, 1}); });
  sweep<quorv_outcome>("a long quotient", [&] { return call_op({ref_op::div, {{1}}, {{3}}, 53, 9892}); });
  sweep<quorv_outcome>("a long root", [&] { return call_op({ref_op::sqrt, {{2}}, {}, 53, 9892}); });
}

}  // namespace
