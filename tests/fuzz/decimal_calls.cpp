// Calls of the decimal conversions through the host, and the grammar they
// are held to.
#include <cstring>

#include "decimal_fuzz.h"
#include "gateway/decimal_gateway.h"

namespace fuzz {
namespace {

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool digit(char c) { return c >= '0' && c <= '9'; }

host::call_record run(host::entry_fn entry, const std::vector<mxArray *> &inputs, int nlhs) {
  const std::vector<const mxArray *> prhs(inputs.begin(), inputs.end());
  return host::call(entry, nlhs, prhs, host::sink::discard);
}

void free_outputs(host::call_record &r) {
  for (mxArray *a : r.outputs)
    if (a) host::destroy_array(a);
}

}  // namespace

bool grammar_accepts(const std::string &t) {
  std::size_t b = 0, e = t.size();
  while (b < e && blank(t[b])) b++;
  while (e > b && blank(t[e - 1])) e--;
  const std::string s = t.substr(b, e - b);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) i++;
  std::string word = s.substr(i);
  for (char &c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (word == "inf" || word == "nan") return true;
  std::size_t digits = 0;
  while (i < s.size() && digit(s[i])) i++, digits++;
  if (i < s.size() && s[i] == '.')
    for (i++; i < s.size() && digit(s[i]); i++) digits++;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    i++;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) i++;
    std::size_t exponent_digits = 0;
    while (i < s.size() && digit(s[i])) i++, exponent_digits++;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

std::string refusal_of(const std::string &text) {
  const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
  return "'" + shown + "' is not a decimal number";
}

mxArray *char_row(const std::string &bytes) {
  mxArray *a = host::make_array(host::mx_class::char_, {1, bytes.size()});
  std::uint16_t *units = static_cast<std::uint16_t *>(host::real_data(a));
  for (std::size_t k = 0; k < bytes.size(); k++) units[k] = static_cast<unsigned char>(bytes[k]);
  return a;
}

text_call call_quorv2str(const std::vector<mxArray *> &inputs, int nlhs) {
  host::call_record r = run(quorv2str_function, inputs, nlhs);
  text_call out{r.failed, r.error, "", false};
  const mxArray *s = r.outputs.empty() ? nullptr : r.outputs[0];
  if (!r.failed && s && host::class_of(s) == host::mx_class::char_) {
    const std::vector<std::size_t> dims = host::dims_of(s);
    const std::size_t n = host::element_count(s);
    out.char_row = dims.size() == 2 && (n == 0 ? dims[0] == 0 && dims[1] == 0 : dims[0] == 1);
    const std::uint16_t *units = static_cast<const std::uint16_t *>(host::real_data(s));
    for (std::size_t k = 0; k < n; k++) {
      if (units[k] > 127) out.char_row = false;
      out.text.push_back(static_cast<char>(units[k]));
    }
  }
  free_outputs(r);
  return out;
}

quorv_call call_str2quorv(const std::vector<mxArray *> &inputs, int nlhs) {
  host::call_record r = run(str2quorv_function, inputs, nlhs);
  quorv_call out{r.failed, r.error, {}, false};
  const mxArray *q = r.outputs.empty() ? nullptr : r.outputs[0];
  if (!r.failed && q && host::class_of(q) == host::mx_class::double_ && !host::is_complex(q) &&
      !host::is_sparse(q)) {
    const std::vector<std::size_t> dims = host::dims_of(q);
    out.row_of_doubles = dims.size() == 2 && dims[0] == 1;
    out.values = host::doubles_of(q);
  }
  free_outputs(r);
  return out;
}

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
