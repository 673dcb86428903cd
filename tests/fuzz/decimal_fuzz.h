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
// quorv2str of drawn segments, with settings from the header. Each may
// take the large regime (below) only when large is set.
finding_text fuzz_str2quorv(byte_reader &in, bool large);
finding_text fuzz_quorv2str(byte_reader &in, bool large);
// Either function with inputs of any class and shape.
finding_text fuzz_any_call(byte_reader &in);

// Whether the text is a decimal number of str2quorv's grammar, worked out
// apart from the code under test.
bool grammar_accepts(const std::string &text);

// The limits that depend on another input, as the messages name them
// (decimal.h): the most elem_count for mant_length (1 to 53), and the most
// digits for a vector of n segments (many: a matrix of n columns).
int most_count(int mant_length);
std::string count_error(int mant_length);
int most_digits(std::size_t n);
std::string digits_error(std::size_t n, bool many = false);
// quorv2str's refusal of a vector longer than max_segments (many: of a
// matrix wider than that).
std::string length_error(bool many = false);

// The message str2quorv refuses a text with, each byte of it one char.
std::string refusal_of(const std::string &text);

// The bytes not read yet, which are read then.
std::string rest_of(byte_reader &in);

// The bytes as they may be printed: non-ASCII, quote and backslash as \xNN.
std::string escaped(const std::string &bytes);

// The large regime: settings at or near the limits, and texts and vectors
// as long as they allow, spun out of a few bytes. Each kind is 0 to 3;
// sizes "up to" a limit are spread evenly over its powers of two.
// elem_count: most itself, just below it, up to it, or small.
int large_count(byte_reader &in, int kind, int most);
// digits: most, just below it, up to it, or small.
int large_digits(byte_reader &in, int kind, int most);
// mant_length: small (the one given), 53, near the largest, or up to 2^20.
double large_mant_length(int kind, std::uint16_t s, double small);
// The rest of the bytes as a text, with a run of fewer than 2^21 blanks,
// zeros, nines or digits put in where the bytes before it say; shown is
// how it was made.
struct long_text {
  std::string text, shown;
};
long_text with_run(byte_reader &in, int kind);
// Up to max_segments segments, or a few more: a drawn pattern repeated,
// at both ends only, or irregular L-bit chunks, or pairs of segments whose
// terms cancel.
struct long_vector {
  std::vector<double> q;
  std::string shown;
};
long_vector draw_long_vector(byte_reader &in, int fill, double mant_length);

// Outcome of one call through the host, outputs copied out and freed.
struct text_call {
  bool failed;
  std::string error, text;
  bool char_row;
  // Output 1 as a cell: its rows when it is a column of ASCII char rows,
  // -1 for any other cell or none.
  long long cell_rows = -1;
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
