// Calls of the decimal conversions through the host, and the grammar they
// are held to.
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "decimal_fuzz.h"
#include "gateway/decimal/decimal_gateway.h"

namespace fuzz {
namespace {

// The same six characters as isspace takes in the C locale, whatever locale is set.
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool digit(char c) { return c >= '0' && c <= '9'; }

// The record owns its outputs: each caller copies what it needs, then hands the record to
// free_outputs. The inputs stay the caller's.
host::call_record run(host::entry_fn entry, const std::vector<mxArray *> &inputs, int nlhs) {
  const std::vector<const mxArray *> prhs(inputs.begin(), inputs.end());
  return host::call(entry, nlhs, prhs, host::sink::discard);
}

void free_outputs(host::call_record &r) {
  for (mxArray *a : r.outputs)
    if (a) host::destroy_array(a);
}

}  // namespace

// One index moves left to right over the trimmed text: sign, digits with an optional point,
// exponent. " +.5e3 " passes; "1e" stops at the missing exponent digits.
bool grammar_accepts(const std::string &t) {
  std::size_t b = 0, e = t.size();
  while (b < e && blank(t[b])) b++;
  while (e > b && blank(t[e - 1])) e--;
  const std::string s = t.substr(b, e - b);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) i++;
  // Compared whole, so "-Inf" passes, while "infinity" goes on to the digit count and fails there
  // with none.
  std::string word = s.substr(i);
  for (char &c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (word == "inf" || word == "nan") return true;
  std::size_t digits = 0;
  while (i < s.size() && digit(s[i])) i++, digits++;
  if (i < s.size() && s[i] == '.')
    for (i++; i < s.size() && digit(s[i]); i++) digits++;
  // Digits on both sides of the point count together: "5." and ".5" pass, but ".", "+" and "e5" do
  // not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    i++;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) i++;
    std::size_t exponent_digits = 0;
    while (i < s.size() && digit(s[i])) i++, exponent_digits++;
    if (exponent_digits == 0) return false;
  }
  // Anything left over refuses the text, such as the "x10" of "0x10" or a blank between digits.
  return i == s.size();
}

int most_count(int mant_length) { return static_cast<int>(max_number_bits) / mant_length; }

std::string count_error(int mant_length) {
  return "elem_count must be a whole number from 1 to " + std::to_string(most_count(mant_length)) +
         " (mant_length*elem_count at most " + std::to_string(static_cast<int>(max_number_bits)) + ")";
}

// n must not be 0, as the division comes before any test of it. Up to free_segments the work limit
// does not apply; beyond, the quotient rounds down and is capped at max_digits, so the cast to int
// fits.
int most_digits(std::size_t n) {
  const std::size_t by_length = static_cast<std::size_t>(max_digit_work) / n;
  if (n <= static_cast<std::size_t>(free_segments) || by_length >= static_cast<std::size_t>(max_digits))
    return max_digits;
  return static_cast<int>(by_length);
}

std::string digits_error(std::size_t n, bool many) {
  return "digits must be a whole number from 1 to " + std::to_string(most_digits(n)) + " (digits*" +
         (many ? "size(q,2)" : "numel(q)") + " at most " + std::to_string(static_cast<int>(max_digit_work)) +
         " beyond " + std::to_string(static_cast<int>(free_segments)) + (many ? " columns)" : " elements)");
}

std::string length_error(bool many) {
  return "q must have at most " + std::to_string(static_cast<int>(max_segments)) +
         (many ? " columns" : " elements");
}

std::string refusal_of(const std::string &text) {
  // Each byte is one char (char_row): a NUL is shown as \0, a char from
  // U+0080 up as its two bytes of UTF-8.
  std::string shown;
  // The cut counts bytes of the text, not of what is shown, so an escape is never split; exactly
  // 40 bytes get no dots.
  for (std::size_t k = 0; k < text.size() && k < 40; k++) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c == 0) {
      shown += "\\0";
    } else if (c < 0x80) {
      shown.push_back(static_cast<char>(c));
    } else {
      // For example, 0xE9 becomes 0xC3 0xA9.
      shown.push_back(static_cast<char>(0xC0 | (c >> 6)));
      shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return "'" + shown + (text.size() > 40 ? "..." : "") + "' is not a decimal number";
}

// The string is built from a length, so NUL bytes are kept.
std::string rest_of(byte_reader &in) {
  std::string s(reinterpret_cast<const char *>(in.data) + in.at, in.size - in.at);
  in.at = in.size;
  return s;
}

std::string escaped(const std::string &bytes) {
  std::string out;
  // Taken as unsigned char, so that 0xE9 prints as \xe9 and is not sign-extended into more digits
  // than buf holds.
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '\\' && c != '\'') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

mxArray *char_row(const std::string &bytes) {
  mxArray *a = host::make_array(host::mx_class::char_, {1, bytes.size()});
  std::uint16_t *units = static_cast<std::uint16_t *>(host::real_data(a));
  // The cast keeps 0xE9 at 0x00E9; a signed char would widen to 0xFFE9.
  for (std::size_t k = 0; k < bytes.size(); k++) units[k] = static_cast<unsigned char>(bytes[k]);
  return a;
}

// Whether a is a char row of ASCII, its text into *text.
static bool ascii_row(const mxArray *a, std::string *text) {
  if (!a || host::class_of(a) != host::mx_class::char_) return false;
  const std::vector<std::size_t> dims = host::dims_of(a);
  const std::size_t n = host::element_count(a);
  // An empty text must be 0 by 0: a 1 by 0 char array is not accepted here.
  bool row = dims.size() == 2 && (n == 0 ? dims[0] == 0 && dims[1] == 0 : dims[0] == 1);
  const std::uint16_t *units = static_cast<const std::uint16_t *>(host::real_data(a));
  for (std::size_t k = 0; k < n; k++) {
    // A unit past ASCII fails the row but does not end the loop, so the text still gets one char
    // per element, cut to its low byte.
    if (units[k] > 127) row = false;
    text->push_back(static_cast<char>(units[k]));
  }
  return row;
}

// The rows of a cell that is a column of ASCII char rows, else -1.
static long long rows_of_texts(const mxArray *cell) {
  const std::vector<std::size_t> dims = host::dims_of(cell);
  // A 0 by 1 cell passes and counts 0 rows, distinct from the -1 of a wrong shape.
  if (dims.size() != 2 || dims[1] != 1) return -1;
  for (std::size_t k = 0; k < dims[0]; k++) {
    std::string text;
    if (!ascii_row(host::cell_element(cell, k), &text)) return -1;
  }
  return static_cast<long long>(dims[0]);
}

text_call call_quorv2str(const std::vector<mxArray *> &inputs, int nlhs) {
  host::call_record r = run(quorv2str_function, inputs, nlhs);
  // cell_rows is left at its default of -1, which only a cell output changes. A missing output
  // reaches ascii_row as null and leaves char_row false.
  text_call out{r.failed, r.error, "", false};
  const mxArray *s = r.outputs.empty() ? nullptr : r.outputs[0];
  if (!r.failed && s && host::class_of(s) == host::mx_class::cell)
    out.cell_rows = rows_of_texts(s);
  else if (!r.failed)
    out.char_row = ascii_row(s, &out.text);
  free_outputs(r);
  return out;
}

quorv_call call_str2quorv(const std::vector<mxArray *> &inputs, int nlhs) {
  host::call_record r = run(str2quorv_function, inputs, nlhs);
  quorv_call out{r.failed, r.error, {}, false};
  const mxArray *q = r.outputs.empty() ? nullptr : r.outputs[0];
  // An output of another class, complex or sparse leaves row_of_doubles false and values empty.
  if (!r.failed && q && host::class_of(q) == host::mx_class::double_ && !host::is_complex(q) &&
      !host::is_sparse(q)) {
    const std::vector<std::size_t> dims = host::dims_of(q);
    out.row_of_doubles = dims.size() == 2 && dims[0] == 1;
    out.values = host::doubles_of(q);
  }
  free_outputs(r);
  return out;
}

// The pointers in inputs dangle afterwards, so an array must not appear twice or be used again.
// The result holds copies and stays valid.
text_call quorv2str_of(const std::vector<mxArray *> &inputs) {
  const text_call r = call_quorv2str(inputs);
  for (mxArray *a : inputs) host::destroy_array(a);
  return r;
}

quorv_call str2quorv_of(const std::vector<mxArray *> &inputs) {
  const quorv_call r = call_str2quorv(inputs);
  for (mxArray *a : inputs) host::destroy_array(a);
  return r;
}

}  // namespace fuzz
