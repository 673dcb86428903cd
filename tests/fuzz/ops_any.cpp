// Any arithmetic function with inputs of any class, shape and count, as
// the main harness decodes them: the call ends with a documented message
// or a real double output, and writes none of its inputs.
#include <set>

#include "check_call.h"
#include "gateway/ops/ops_gateway.h"
#include "gateway/shared/limits.h"
#include "ops/ops.h"
#include "ops_fuzz.h"

namespace fuzz {
namespace {

// Errors are matched as whole strings, so each text here has to equal the function's usage message
// character for character. The parentheses keep a message split over two literals as one array
// element.
const char *const usages[] = {
    ("Usage: R = quorvround(Q, mant_length, elem_count [, 'column']) or "
     "R = quorvround(Q, mant_length_in, mant_length_out, elem_count [, 'column'])"),
    ("Usage: R = quorvadd(A, B, mant_length, elem_count [, 'column']) or "
     "R = quorvadd(A, mant_length, elem_count [, 'column'])"),
    "Usage: R = quorvsub(A, B, mant_length, elem_count [, 'column'])",
    "Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])",
    "Usage: R = quorvdiv(A, B, mant_length, elem_count [, 'column'])",
    "Usage: R = quorvsqrt(A, mant_length, elem_count [, 'column'])",
    "Usage: C = quorvcmp(A, B, mant_length [, 'column'])",
};

// Indexed by the same number that is cast to ref_op for the name shown, so the order has to follow
// that enum and the length has to match the modulus 7 in fuzz_any_ops_call.
const host::entry_fn entries[] = {quorvround_function, quorvadd_function, quorvsub_function,
                                  quorvmul_function,   quorvdiv_function, quorvsqrt_function,
                                  quorvcmp_function};

std::set<std::string> make_messages() {
  std::set<std::string> m(std::begin(usages), std::end(usages));
  const std::string bits = std::to_string(static_cast<int>(max_number_bits));
  for (const char *name : {"A", "B", "Q"}) {
    const std::string n = name;
    m.insert(n + " must be a full real double matrix, one number a row");
    m.insert(n + " is a column vector: pass one number as a row (" + n +
             ".'), or one-segment numbers with the option 'column'");
    m.insert(n + " must have at least one column");
    m.insert(n + " must have at most " + std::to_string(static_cast<int>(max_segments)) + " columns");
    // The message carries the quotient, rounded down, but not the mant_length behind it, so the
    // text for each length from 1 to 53 is added. Lengths that share a quotient give the same
    // string, which the set keeps once.
    for (int L = 1; L <= 53; L++)
      m.insert(n + " must have at most " + std::to_string(static_cast<int>(max_number_bits) / L) +
               " columns at this mant_length (mant_length*columns at most " +
               std::to_string(static_cast<int>(max_number_bits)) + ")");
  }
  m.insert("A and B must have the same number of rows, or one of them a single row");
  m.insert("mant_length must be a whole number from 1 to 53");
  m.insert("mant_length_out must be a whole number from 1 to 53");
  m.insert("mant_length_in must be a whole number from 1 to 1073741823");
  for (int L = 1; L <= 53; L++)
    m.insert("elem_count must be a whole number from 1 to " + std::to_string(static_cast<int>(max_number_bits) / L) +
             " (mant_length*elem_count at most " + bits + ")");
  // Running out of memory counts as a documented ending, not a finding.
  m.insert(host::out_of_memory_message);
  return m;
}

}  // namespace

// The set is built on the first call and kept for later ones; a message that differs by one
// character is not found.
bool documented_ops_error(const std::string &error) {
  static const std::set<std::string> messages = make_messages();
  return messages.count(error) != 0;
}

// The first byte picks the function (byte 9 gives 9 % 7 = 2, quorvsub) and decode_call reads on
// from there.
std::string fuzz_any_ops_call(byte_reader &in, std::string *shown) {
  const std::uint8_t f = in.u8() % 7;
  const call_plan c = decode_call(in);
  *shown = std::string(op_name(static_cast<ref_op>(f))) + " with\n" + describe(c);
  const std::vector<mxArray *> inputs = build_inputs(c);
  // Taken before the call, as the comparison after it needs the inputs' earlier state.
  const std::vector<std::string> before = snapshot(c, inputs);
  const std::vector<const mxArray *> prhs(inputs.begin(), inputs.end());
  host::call_record r = host::call(entries[f], c.nlhs, prhs, host::sink::discard);
  std::string wrong;
  // A call that succeeds without an output leaves this null, which is reported below as a bad
  // output.
  const mxArray *out = r.outputs.empty() ? nullptr : r.outputs[0];
  // Success with more than one output requested is itself a finding, whatever came back.
  if (r.failed) {
    if (!documented_ops_error(r.error)) wrong = "undocumented error: " + r.error;
  } else if (c.nlhs > 1 || !out || host::class_of(out) != host::mx_class::double_ || host::is_complex(out) ||
             host::is_sparse(out) || host::dims_of(out).size() != 2) {
    wrong = "bad output or counts";
  }
  for (mxArray *a : r.outputs)
    if (a) host::destroy_array(a);
  // An earlier finding is kept and skips this comparison, which has to run before the inputs are
  // destroyed.
  if (wrong.empty() && snapshot(c, inputs) != before) wrong = "the call wrote to an input";
  for (mxArray *a : inputs) host::destroy_array(a);
  return wrong;
}

}  // namespace fuzz
