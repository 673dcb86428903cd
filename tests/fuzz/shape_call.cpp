#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "call_plan.h"

namespace fuzz {
namespace {

// Characters of trace a call may print. A picture of r rows, b bits wide
// and indented by L a row, prints about r * b + L * r^2 / 2 of them, one
// mexPrintf each; beyond this budget the call is made silent instead. Long
// traces take the large regime: a trace of 200,000 characters costs a
// hundred short calls, and repeats the short ones' code.
const double trace_budget = 20000, long_trace_budget = 200000;

const std::size_t max_operand = 64;

int display_of(const call_plan &c) {
  if (c.nlhs == 0) return 4;  // no outputs: the full trace
  return effective_setting(c, 4, 0);
}

// The operand's first n values, zeros where it has fewer.
std::vector<double> leading(const array_plan &a, std::size_t n) {
  std::vector<double> v(n, 0.0);
  for (std::size_t k = 0; k < n && k < a.re.size(); k++) v[k] = a.re[k];
  return v;
}

bool all_zero(const std::vector<double> &v) {
  for (double x : v)
    if (x != 0.0) return false;
  return true;
}

// Segments of the raw sum: n when an operand is zero, else by the leading
// exponents' distance in segments.
std::size_t raw_length(const call_plan &c, std::size_t n, int mant_length) {
  if (n == 0 || c.inputs.size() < 2) return n;
  const std::vector<double> a = leading(c.inputs[0], n), b = leading(c.inputs[1], n);
  if (all_zero(a) || all_zero(b)) return n;
  int ea = 0, eb = 0;
  std::frexp(a[0], &ea);
  std::frexp(b[0], &eb);
  const std::size_t q = static_cast<std::size_t>(std::abs(ea - eb) / mant_length);
  return q < n ? 2 * n - 1 : n + q;
}

double picture_chars(double rows, double bits, double indent) {
  return rows * (bits + 1) + indent * rows * rows / 2 + 200 * rows;  // 200: its list lines
}

struct picture {
  double rows, bits;
};

// The pictures a traced call draws, in order (the normalization trace in
// the place of one more), or none when the call is refused first.
std::vector<picture> pictures_of(const call_plan &c) {
  const int n = effective_setting(c, 3, 5), l = effective_setting(c, 2, 22);
  if (n < 0 || static_cast<std::size_t>(n) > max_operand || l < 1) return {};  // refused
  const double raw = static_cast<double>(raw_length(c, static_cast<std::size_t>(n), l));
  const double len = static_cast<double>(l), rows = static_cast<double>(n);
  return {{rows, len}, {rows, len}, {raw, 2 * len}, {raw + 1, len}, {raw + 1, len}};
}

// What the call prints, up to the first picture whose block is beyond the
// cap: that one prints only its lists, and the call ends.
double trace_chars(const call_plan &c) {
  const int l = effective_setting(c, 2, 22);
  double chars = 0;
  for (const picture &p : pictures_of(c)) {
    if (beyond_cap(p.rows * p.bits)) return chars + 200 * p.rows;
    chars += picture_chars(p.rows, p.bits, l);
  }
  return chars;
}

// The array becomes a full double vector of n values (real unless
// keep_complex), keeping the values it has.
void make_vector(array_plan &a, std::size_t n, bool column, bool keep_complex) {
  a.cls = host::mx_class::double_;
  a.sparse = false;
  a.complex = a.complex && keep_complex;
  a.dims = column ? std::vector<std::size_t>{n, 1} : std::vector<std::size_t>{1, n};
  a.rows.clear();
  a.cols.clear();
  a.re.resize(n, 0.0);
  a.im.resize(a.complex ? n : 0, 0.0);
}

}  // namespace

double largest_picture(const call_plan &c) {
  if (display_of(c) < 1) return 0;
  double bytes = 0;
  for (const picture &p : pictures_of(c)) bytes = std::max(bytes, p.rows * p.bits);
  return bytes;
}

bool beyond_cap(double bytes) { return bytes > static_cast<double>(alloc_cap); }

int setting_value(double value) {
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
  return -2147483647 - 1;
}

bool readable_setting(const array_plan &a) {
  return a.cls == host::mx_class::double_ && !a.sparse && element_count(a) > 0;
}

int effective_setting(const call_plan &c, std::size_t position, int fallback) {
  if (c.inputs.size() <= position || !readable_setting(c.inputs[position])) return fallback;
  return setting_value(c.inputs[position].re[0]);
}

void shape_call(call_plan &c, std::uint8_t fixups, bool long_trace) {
  const int n = effective_setting(c, 3, 5);
  const bool fits = n >= 0 && static_cast<std::size_t>(n) <= max_operand;
  const std::size_t count = fits ? static_cast<std::size_t>(n) : 0;
  // Operand a of exactly elem_count segments, b of at least that many.
  if (fits && (fixups & 1) && c.inputs.size() >= 1)
    make_vector(c.inputs[0], count, fixups & 2, false);
  if (fits && (fixups & 4) && c.inputs.size() >= 2)
    make_vector(c.inputs[1], count + (fixups >> 4) % 4, fixups & 8, true);
  if (display_of(c) < 1 || trace_chars(c) <= (long_trace ? long_trace_budget : trace_budget)) return;
  if (c.nlhs == 0) c.nlhs = 1;
  if (c.inputs.size() >= 5 && readable_setting(c.inputs[4])) c.inputs[4].re[0] = 0;
}

std::size_t expected_columns(const call_plan &c) {
  const int n = effective_setting(c, 3, 5), l = effective_setting(c, 2, 22);
  return raw_length(c, static_cast<std::size_t>(n), l) + 1;
}

}  // namespace fuzz
