/*
 * Judges the outcome of a fuzzed quorvsum call against its plan, answering with an empty string
 * when all is well and otherwise with a short account of the first thing wrong. check_record sends
 * a failed call to the error checks and a successful one to the output checks. Two snapshots of
 * the inputs' bytes can be compared to tell whether a call changed them, and check_same holds two
 * records of a call to the same outcome.
 */
#include "check_call.h"

#include <cstring>

#include "../gateway/messages.h"

namespace fuzz {
namespace {

// The argument errors of README's table; nothing else may end a call here.
const char *const other_messages[] = {
    "Input[2] (mant_length) must be a non-empty full double array",
    "Input[3] (elem_count) must be a non-empty full double array",
    "Input[4] (display) must be a non-empty full double array",
    "Input[0] must be a Quorvin format number",
    "Input[0] must be a full array, not a sparse one",
    "Input[3] (elem_count) must be at most 1073741823",
    "Input[1] must be a full double array of at least elem_count elements",
    "Input[2] (mant_length) must be a whole number from 1 to 1073741823",
};

// The order matters. Running out of memory comes first because it may follow printing, which no
// other error may. The output count is judged before the input count, so a call with three outputs
// and one input must give the outputs error.
std::string check_error(const call_plan &c, const host::call_record &r) {
  const int nrhs = static_cast<int>(c.inputs.size());
  // A picture's block beyond the cap, or near it beside the call's other
  // blocks, fails as a host out of memory fails it, once the trace is on.
  if (r.error == host::out_of_memory_message)
    return beyond_cap(largest_picture(c) + (1 << 20)) ? "" : "out of memory within the cap";
  if (r.print_calls != 0) return "a refused call printed";
  if (c.nlhs > 2) return r.error == outputs_message ? "" : "not the outputs error: " + r.error;
  if (nrhs < 2 || nrhs > 5) return r.error == usage_message ? "" : "not the usage error: " + r.error;
  for (const char *m : other_messages)
    if (r.error == m) return "";
  return "undocumented error: " + r.error;
}

// The count of dimensions is tested before dims[0] and dims[1] are read.
std::string check_matrix(const mxArray *out, std::size_t rows, std::size_t columns) {
  if (!out) return "output missing";
  if (host::class_of(out) != host::mx_class::double_ || host::is_complex(out) ||
      host::is_sparse(out))
    return "output not a real full double";
  const std::vector<std::size_t> dims = host::dims_of(out);
  if (dims.size() != 2 || dims[0] != rows || dims[1] != columns)
    return "output of " + std::to_string(dims[0]) + "-by-" + std::to_string(dims.size() > 1 ? dims[1] : 0) +
           ", expected " + std::to_string(rows) + "-by-" + std::to_string(columns);
  return "";
}

std::string check_outputs(const call_plan &c, const host::call_record &r) {
  const int nrhs = static_cast<int>(c.inputs.size());
  if (c.nlhs > 2 || nrhs < 2 || nrhs > 5) return "a call with bad counts succeeded";
  // No margin here, unlike the 1 MiB that check_error adds: a picture within the last MiB below
  // the cap may either be drawn or run out of memory.
  if (beyond_cap(largest_picture(c))) return "a picture beyond the cap was drawn";
  // A call with nlhs 0 still fills one slot, as one with nlhs 1 does.
  if (r.outputs.size() != (c.nlhs == 2 ? 2u : 1u)) return "wrong number of output slots";
  const std::size_t k = expected_columns(c);
  std::string wrong = check_matrix(r.outputs[0], 1, k);
  if (!wrong.empty()) return "output 1: " + wrong;
  if (c.nlhs == 2) {
    wrong = check_matrix(r.outputs[1], 1, 1);
    if (!wrong.empty()) return "output 2: " + wrong;
    if (host::doubles_of(r.outputs[1])[0] != static_cast<double>(k)) return "output 2 is not k";
  }
  // A display that is absent or unreadable counts as 0, hence silent. With no output requested,
  // printing is allowed whatever display says, but it is not demanded.
  const bool silent = c.nlhs != 0 && effective_setting(c, 4, 0) <= 0;
  if (silent && r.print_calls != 0) return "a silent call printed";
  return "";
}

// A null pointer, as for an array without an imaginary part, gives an empty string.
std::string bytes_of(const void *data, std::size_t n) {
  return data ? std::string(static_cast<const char *>(data), n) : std::string();
}

}  // namespace

// Two strings for each input, real part then imaginary part.
std::vector<std::string> snapshot(const call_plan &c, const std::vector<mxArray *> &inputs) {
  std::vector<std::string> bytes;
  for (std::size_t k = 0; k < inputs.size(); k++) {
    const array_plan &p = c.inputs[k];
    // A sparse array with nothing stored is still read for one element, so its data must have room
    // for one.
    const std::size_t count = p.sparse ? std::max<std::size_t>(p.re.size(), 1) : element_count(p);
    const std::size_t n = count * host::element_size(p.cls);
    bytes.push_back(bytes_of(host::real_data(inputs[k]), n));
    bytes.push_back(bytes_of(host::imag_data(inputs[k]), n));
  }
  return bytes;
}

std::string check_record(const call_plan &c, const host::call_record &r) {
  return r.failed ? check_error(c, r) : check_outputs(c, r);
}

std::string check_same(const host::call_record &first, const host::call_record &second) {
  if (first.failed != second.failed || first.error != second.error) return "outcome changed";
  if (first.print_calls != second.print_calls) return "trace length changed";
  // The second record is indexed by the first one's count, so both must come from the same plan.
  for (std::size_t k = 0; k < first.outputs.size(); k++) {
    const std::vector<double> a = host::doubles_of(first.outputs[k]);
    const std::vector<double> b = host::doubles_of(second.outputs[k]);
    // Sizes are compared first so that memcmp stays within both. Comparing bytes lets a NaN match
    // itself and tells -0 from 0.
    if (a.size() != b.size() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) != 0)
      return "output " + std::to_string(k + 1) + " changed";
  }
  return "";
}

}  // namespace fuzz
