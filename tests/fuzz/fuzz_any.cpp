// Either conversion with inputs of any class, shape and count, as the main
// harness decodes them: the call ends with a documented message or a
// well-formed output, and writes none of its inputs.
#include <cmath>
#include <string>
#include <vector>

#include "check_call.h"
#include "decimal/decimal.h"
#include "decimal_fuzz.h"

namespace fuzz {
namespace {

const char *const quorv2str_messages[] = {
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)",
    "q must be a non-empty full real double vector",
    "mant_length must be a whole number from 1 to 1073741823",
};
const char *const str2quorv_messages[] = {
    "Usage: q = str2quorv(s, mant_length, elem_count)",
    "s must be a char row vector",
    "mant_length must be a whole number from 1 to 53",
};

// The numbers of quorv2str's q: a vector is one of n segments, a matrix
// (more than one column, not one row) one a row of n.
struct numbers_shape {
  bool many;
  std::size_t n;
};
numbers_shape shape_of(const call_plan &c) {
  if (c.inputs.empty()) return {false, 0};
  std::vector<std::size_t> dims = c.inputs[0].dims;  // as the host keeps them
  while (dims.size() > 2 && dims.back() == 1) dims.pop_back();
  const bool many = dims.size() == 2 && dims[0] != 1 && dims[1] > 1;
  return {many, many ? dims[1] : element_count(c.inputs[0])};
}

// The messages whose texts hold a limit: quorv2str's length, and digits
// for numbers of n segments; str2quorv's elem_count for the mant_length
// given (0 when it has none).
bool limit_message(const std::string &error, bool to_text, numbers_shape q, int mant_length) {
  if (to_text) return error == length_error(q.many) || (q.n > 0 && error == digits_error(q.n, q.many));
  return mant_length >= 1 && mant_length <= 53 && error == count_error(mant_length);
}

// The exact form refused, of a vector or of some row of a matrix.
std::string length_head(const std::string &error) {
  const std::string head = "The exact value has at least ", of_row = "The exact value of row ";
  if (error.rfind(of_row, 0) != 0) return head;
  const std::size_t digits = error.find_first_not_of("0123456789", of_row.size());
  if (digits == of_row.size() || digits == std::string::npos) return head;
  return error.substr(0, digits) + " has at least ";
}

bool documented(const std::string &error, bool to_text, numbers_shape q, int mant_length) {
  if (error == host::out_of_memory_message || limit_message(error, to_text, q, mant_length)) return true;
  for (const char *m : to_text ? quorv2str_messages : str2quorv_messages)
    if (error == m) return true;
  const std::string head = to_text ? length_head(error) : "'";
  const std::string tail = to_text ? " characters, more than " + std::to_string(static_cast<int>(max_text)) +
                                         "; pass digits for a rounded form"
                                   : "' is not a decimal number";
  if (error.size() < head.size() + tail.size() || error.rfind(head, 0) != 0 ||
      error.compare(error.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string middle = error.substr(head.size(), error.size() - head.size() - tail.size());
  return !to_text || (!middle.empty() && middle.find_first_not_of("0123456789") == std::string::npos);
}

}  // namespace

finding_text fuzz_any_call(byte_reader &in) {
  const bool to_text = in.u8() & 1;
  call_plan c = decode_call(in);
  // Long exact texts are the table tests' part: keep a mant_length small.
  if (c.inputs.size() >= 2 && readable_setting(c.inputs[1]) && std::fabs(c.inputs[1].re[0]) > 5000)
    c.inputs[1].re[0] = std::fmod(c.inputs[1].re[0], 5000);
  finding_text f{"", std::string(to_text ? "quorv2str" : "str2quorv") + " with\n" + describe(c)};
  const std::vector<mxArray *> inputs = build_inputs(c);
  const std::vector<std::string> before = snapshot(c, inputs);
  const int nrhs = static_cast<int>(c.inputs.size());
  const int mant_length = effective_setting(c, 1, 0);
  const numbers_shape q = shape_of(c);
  const bool counts_ok = c.nlhs <= 1 && (to_text ? nrhs == 2 || nrhs == 3 : nrhs == 3);
  if (to_text) {
    const text_call r = call_quorv2str(inputs, c.nlhs);
    // A matrix gives a column of texts, one a row; a vector one text.
    const bool output_ok = q.many ? r.cell_rows == static_cast<long long>(c.inputs[0].dims[0]) : r.char_row;
    if (r.failed ? !documented(r.error, true, q, mant_length) : !counts_ok || !output_ok)
      f.what = r.failed ? "undocumented error: " + r.error : "bad output or counts";
  } else {
    const quorv_call r = call_str2quorv(inputs, c.nlhs);
    if (r.failed ? !documented(r.error, false, q, mant_length) : !counts_ok || !r.row_of_doubles)
      f.what = r.failed ? "undocumented error: " + r.error : "bad output or counts";
  }
  if (f.what.empty() && snapshot(c, inputs) != before) f.what = "the call wrote to an input";
  for (mxArray *a : inputs) host::destroy_array(a);
  return f;
}

}  // namespace fuzz
