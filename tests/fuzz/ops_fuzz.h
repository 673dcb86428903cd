// The arithmetic functions' fuzz harness (quorvround, quorvadd, quorvsub,
// quorvmul, quorvdiv, quorvsqrt, quorvcmp): each input is a call of one
// of them on rows drawn from its bytes, or any of them with inputs of any
// class and shape.
#ifndef QUORVSUM_FUZZ_OPS_FUZZ_H
#define QUORVSUM_FUZZ_OPS_FUZZ_H

#include <string>
#include <vector>

#include "call_plan.h"
#include "ops/ops_reference.h"

namespace fuzz {

// An operand: rows numbers of cols segments, in the host's column order.
struct ops_operand {
  std::size_t rows = 0, cols = 0;
  std::vector<double> data;
  std::vector<double> row(std::size_t i) const;
};

// A call as drawn: the function, its operands (b unused by round and
// sqrt), mant_length, elem_count (unused by cmp), quorvround's
// mant_length_in (0: the three-input form), and the 'column' option.
struct ops_call {
  ref_op op = ref_op::add;
  ops_operand a, b;
  int mant_length = 22, elem_count = 1;
  long long mant_length_in = 0;
  bool column_option = false;
};

// The call of op the bytes describe (ops_draw.cpp), with long operands and
// many result segments only where large is set (large_allowed).
ops_call draw_ops_call(byte_reader &in, ref_op op, bool large);

// The scale of a row: its segments' top exponent, from -1100 to 1099.
int draw_top(byte_reader &in);

// A canonical number of n segments at mant_length L, cut as str2quorv
// cuts it, of the scale draw_top reads (its chunks in ops_draw.cpp's
// layout).
void canonical_row(byte_reader &in, int L, bool negative, double *row, std::size_t n);

// The call through the host, its output 1 copied out and freed.
struct ops_outcome {
  bool failed;
  std::string error;
  std::vector<double> values;
  std::vector<std::size_t> dims;
  bool real_double;
};
ops_outcome run_ops_call(const ops_call &c);

// Empty when the outcome is what the call must give, else what is wrong
// (ops_checks.cpp): the refusal it must get, or its shape, every row in
// canonical form, MPFR's result where MPFR can hold the operands, and a
// twin call (operands swapped or negated) that agrees.
std::string check_ops_call(const ops_call &c, const ops_outcome &r);

// Whether a row is a result in canonical form: [NaN 0 ... 0],
// [+-Inf 0 ... 0], or chunks of mant_length bits at one scale, of one
// sign, zero chunks +0, the first at least 2^(L-1) above the gradual-
// underflow zone; empty when it is, else what is wrong.
std::string check_canonical(const std::vector<double> &r, int mant_length);

// Whether the error is one the functions document (the README's table).
bool documented_ops_error(const std::string &error);

// Any of the seven with inputs of any class, shape and count, as the
// main harness decodes them: a documented error or an output of the
// right shape, and no input written.
std::string fuzz_any_ops_call(byte_reader &in, std::string *shown);

// A readable account of the call, for reproducing a finding.
std::string describe_ops_call(const ops_call &c);

}  // namespace fuzz

#endif
