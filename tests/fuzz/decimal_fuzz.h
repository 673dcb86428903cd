// The decimal conversions' fuzz harness: each input is one of four kinds of
// call, chosen by its first byte, and each kind its own checks.
#ifndef QUORVSUM_FUZZ_DECIMAL_FUZZ_H
#define QUORVSUM_FUZZ_DECIMAL_FUZZ_H

#include <string>
#include <vector>

#include "call_plan.h"

namespace fuzz {

// Empty when the check holds, else what is wrong; each describes the
// input for a finding as well.
struct finding_text {
  std::string what, input;
};

// parse_decimal on the bytes as they are, against the grammar.
finding_text fuzz_parser(byte_reader &in);
// str2quorv of the bytes as a char row, with settings from the header.
finding_text fuzz_str2quorv(byte_reader &in);
// quorv2str of drawn segments, with settings from the header.
finding_text fuzz_quorv2str(byte_reader &in);
// Either function with inputs of any class and shape.
finding_text fuzz_any_call(byte_reader &in);

// Whether the text is a decimal number of str2quorv's grammar, worked out
// apart from the code under test.
bool grammar_accepts(const std::string &text);

// The message str2quorv refuses an ASCII text with.
std::string refusal_of(const std::string &text);

// Outcome of one call through the host, outputs copied out and freed.
struct text_call {
  bool failed;
  std::string error, text;
  bool char_row;
};
struct quorv_call {
  bool failed;
  std::string error;
  std::vector<double> values;
  bool row_of_doubles;
};
text_call call_quorv2str(const std::vector<mxArray *> &inputs, int nlhs = 1);
quorv_call call_str2quorv(const std::vector<mxArray *> &inputs, int nlhs = 1);
// The same, destroying the inputs after the call.
text_call quorv2str_of(const std::vector<mxArray *> &inputs);
quorv_call str2quorv_of(const std::vector<mxArray *> &inputs);
mxArray *char_row(const std::string &bytes);

}  // namespace fuzz

#endif
