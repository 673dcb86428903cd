// Octave's display of a value, imitated from what octave-cli 7.3 prints at
// format short (5 significant digits) to a pipe (80 columns).
//
// A scalar is "name = TEXT\n"; an empty array "name = [](MxN)\n"; any other
// array "name =\n\n", its rows, then "\n". One number format serves the whole
// array, chosen from the digit counts of its largest and smallest finite
// magnitudes:
//   - integers (every element integral, Inf or NaN): %g with as many
//     significant digits as the field is wide. Octave tests an array's
//     elements for being integral in single precision, so 1+2^-30, or a
//     magnitude below 7e-46, counts as integral there (and shows as "1" or
//     "1e-50"); a scalar is tested in double precision.
//   - fixed: decimals enough for 5 significant digits of the smallest
//     magnitude, as wide as the largest needs;
//   - e-notation with 4 decimals, once the integer or fixed field would be
//     too wide (the limits below were measured, not derived).
// Zero (of either sign) shows as "0", non-finite elements as Inf, -Inf, NaN.
// Each element is right-aligned in the field, fields two blanks apart; rows
// wider than 80 columns are split into "Columns N through M:" blocks.
//
// A char array shows its text: one row (or none) after "name = ", more rows
// each on a line of its own between blank lines; the code units are written
// as UTF-8.
//
// A cell shows "name =\n{\n", each element in storage order as a value
// named [i,j] indented by two blanks (a char array of several rows keeps
// its rows at the margin, as Octave leaves them), then "}\n\n"; an empty
// cell is "name = {}(MxN)\n", and one of more than two dimensions only
// "name = {AxBxC Cell Array}\n", as Octave shows both. A missing element
// (a null slot) shows as [](0x0), as an element Octave made empty does.
//
// Approximated: arrays of more than two dimensions are shown as one matrix
// of dims(1) rows (Octave shows each page); complex arrays show their real
// parts; the numeric and logical classes show their values as doubles
// (Octave aligns integer and logical classes differently); a sparse array is
// only named with its size.
#include "display.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tools {
namespace {

constexpr int precision = 5;
constexpr std::size_t terminal_width = 80;
// Above these widths the integer and fixed formats give way to e-notation.
constexpr int widest_integer_scalar = 8;
constexpr int widest_integer_matrix = 7;
constexpr int widest_fixed = 9;

enum class style { general, fixed, exponent };

struct number_format {
  style how = style::general;
  int width = 0;   // field width (the sign included); unused for scalars
  int digits = 0;  // %g significant digits, or decimals
};

// Octave's digit count of a positive finite magnitude.
int digit_count(double magnitude) {
  return 1 + static_cast<int>(std::floor(std::log10(magnitude)));
}

// Integer and fractional digits of fixed notation for a digit count.
void fixed_digits(int digits, int &ld, int &rd) {
  ld = digits > 0 ? digits : 1;
  if (digits > 0)
    rd = precision > digits ? precision - digits : precision;
  else
    rd = digits < 0 ? precision - digits : precision - 1;
}

number_format exponent_format(bool long_exponent) {
  // sign, digit, point, decimals, "e+", two or three exponent digits
  return {style::exponent,
          1 + 1 + 1 + (precision - 1) + 2 + (long_exponent ? 3 : 2),
          precision - 1};
}

bool integral_in_single(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p24) return true;
  float f = static_cast<float>(x);
  return f == std::round(f);
}

struct survey {
  bool inf_or_nan = false;
  bool integral = true;
  int x_max = 0, x_min = 0;  // digit counts; 0 for a zero magnitude
};

survey surveyed(const std::vector<double> &values) {
  survey s;
  double max_abs = 0, min_abs = DBL_MAX;
  bool any_finite = false;
  for (double x : values) {
    s.integral = s.integral && integral_in_single(x);
    if (!std::isfinite(x)) {
      s.inf_or_nan = true;
      continue;
    }
    any_finite = true;
    max_abs = std::max(max_abs, std::fabs(x));
    min_abs = std::min(min_abs, std::fabs(x));
  }
  if (!any_finite) min_abs = 0;
  s.x_max = max_abs == 0 ? 0 : digit_count(max_abs);
  s.x_min = min_abs == 0 ? 0 : digit_count(min_abs);
  return s;
}

// Octave widens the exponent field from a digit count, not from the printed
// exponent, so a few magnitudes near 1e100 and 1e-100 overflow the field.
bool long_exponent(int digits) {
  int reach = digits > 0 ? digits + 1 : digits < 0 ? 1 - digits : 1;
  return reach > 100;
}

number_format matrix_format(const survey &s) {
  if (s.integral) {
    int digits = std::max(s.x_max, s.x_min);
    int fw = digits <= 0 ? 2 : digits + 1;
    if (s.inf_or_nan && fw < 4) fw = 4;
    if (fw > widest_integer_matrix) return exponent_format(digits > 100);
    return {style::general, fw, fw};
  }
  int ld_max, rd_max, ld_min, rd_min;
  fixed_digits(s.x_max, ld_max, rd_max);
  fixed_digits(s.x_min, ld_min, rd_min);
  int ld = std::max(ld_max, ld_min), rd = std::max(rd_max, rd_min);
  int fw = 1 + ld + 1 + rd;
  if (fw > widest_fixed)
    return exponent_format(long_exponent(s.x_max) || long_exponent(s.x_min));
  return {style::fixed, fw, rd};
}

number_format scalar_format(double x) {
  int digits = x == 0 || !std::isfinite(x) ? 0 : digit_count(std::fabs(x));
  if (x == std::round(x)) {
    if (digits + 1 > widest_integer_scalar) return exponent_format(false);
    return {style::general, 0, digits + 1};
  }
  int ld, rd;
  fixed_digits(digits, ld, rd);
  if (1 + ld + 1 + rd > widest_fixed) return exponent_format(false);
  return {style::fixed, 0, rd};
}

// At least two exponent digits and no more leading zeros, whatever the C
// library prints (some print three digits always).
std::string tidy_exponent(std::string text) {
  std::size_t e = text.find('e');
  if (e == std::string::npos || e + 2 >= text.size()) return text;
  std::size_t first = e + 2;  // after the sign
  while (text.size() - first > 2 && text[first] == '0') text.erase(first, 1);
  return text;
}

std::string number_text(double x, const number_format &f) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  if (x == 0) return "0";
  char text[64];
  const char *format = f.how == style::general ? "%.*g"
                       : f.how == style::fixed ? "%.*f"
                                               : "%.*e";
  std::snprintf(text, sizeof text, format, f.digits, x);
  return f.how == style::fixed ? text : tidy_exponent(text);
}

std::string column_header(std::size_t first, std::size_t last) {
  std::string from = std::to_string(first + 1), to = std::to_string(last);
  if (last - first == 1) return " Column " + from + ":\n\n";
  if (last - first == 2) return " Columns " + from + " and " + to + ":\n\n";
  return " Columns " + from + " through " + to + ":\n\n";
}

std::string rows_text(const std::vector<double> &values, std::size_t rows,
                      std::size_t first, std::size_t last,
                      const number_format &f) {
  std::string out;
  for (std::size_t i = 0; i < rows; i++) {
    for (std::size_t j = first; j < last; j++) {
      std::string text = number_text(values[j * rows + i], f);
      out.append(2 + std::max<std::size_t>(text.size(), f.width) - text.size(),
                 ' ');
      out += text;
    }
    out += '\n';
  }
  return out;
}

std::string matrix_text(const std::string &name,
                        const std::vector<double> &values, std::size_t rows,
                        std::size_t cols) {
  number_format f = matrix_format(surveyed(values));
  std::size_t column_width = static_cast<std::size_t>(f.width) + 2;
  bool split = cols * column_width > terminal_width;
  std::size_t per_block =
      split ? std::max<std::size_t>(1, terminal_width / column_width) : cols;
  std::string out = name + " =\n\n";
  for (std::size_t first = 0; first < cols; first += per_block) {
    std::size_t last = std::min(cols, first + per_block);
    if (first > 0) out += '\n';
    if (split) out += column_header(first, last);
    out += rows_text(values, rows, first, last, f);
  }
  return out + '\n';
}

std::string size_text(const std::vector<std::size_t> &dims) {
  std::string text;
  for (std::size_t d : dims)
    text += (text.empty() ? "" : "x") + std::to_string(d);
  return text;
}

// The bits of one element of `size` bytes, read as an unsigned integer of
// that size (so in the machine's byte order).
std::uint64_t element_bits(const unsigned char *element, std::size_t size) {
  std::uint8_t u8;
  std::uint16_t u16;
  std::uint32_t u32;
  std::uint64_t u64;
  switch (size) {
    case 1: std::memcpy(&u8, element, 1); return u8;
    case 2: std::memcpy(&u16, element, 2); return u16;
    case 4: std::memcpy(&u32, element, 4); return u32;
    default: std::memcpy(&u64, element, 8); return u64;
  }
}

void append_hex(std::string &line, const void *data, std::size_t count,
                std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  const auto *bytes = static_cast<const unsigned char *>(data);
  for (std::size_t k = 0; k < count; k++) {
    if (!line.empty()) line += ' ';
    std::uint64_t bits = element_bits(bytes + k * size, size);
    for (std::size_t d = 2 * size; d-- > 0;)
      line += digits[(bits >> (4 * d)) & 0xf];
  }
}

std::string char_text(const std::string &name, const mxArray *value) {
  std::size_t rows = host::dims_of(value)[0];
  if (rows <= 1) return name + " = " + host::string_of(value) + "\n";
  std::size_t cols = host::element_count(value) / rows;
  const auto *units = static_cast<const std::uint16_t *>(host::real_data(value));
  std::string out = name + " =\n\n";
  std::vector<std::uint16_t> row(cols);
  for (std::size_t i = 0; i < rows; i++) {
    for (std::size_t j = 0; j < cols; j++) row[j] = units[j * rows + i];
    out += host::utf8_from_chars(row) + "\n";
  }
  return out + "\n";
}

// Each line of text but the empty ones two blanks further in.
std::string indented(const std::string &text) {
  std::string out;
  bool line_start = true;
  for (char c : text) {
    if (line_start && c != '\n') out += "  ";
    out += c;
    line_start = c == '\n';
  }
  return out;
}

std::string element_text(const std::string &name, const mxArray *element) {
  if (!element) return "  " + name + " = [](0x0)\n";
  if (host::class_of(element) == host::mx_class::char_ && host::dims_of(element)[0] > 1)
    return "  " + display(name, element);
  return indented(display(name, element));
}

std::string cell_text(const std::string &name, const mxArray *value) {
  const std::vector<std::size_t> dims = host::dims_of(value);
  const std::size_t count = host::element_count(value);
  if (dims.size() > 2) return name + " = {" + size_text(dims) + " Cell Array}\n";
  if (count == 0) return name + " = {}(" + size_text(dims) + ")\n";
  std::string out = name + " =\n{\n";
  for (std::size_t k = 0; k < count; k++) {
    const std::string index = "[" + std::to_string(k % dims[0] + 1) + "," +
                              std::to_string(k / dims[0] + 1) + "]";
    out += element_text(index, host::cell_element(value, k));
  }
  return out + "}\n\n";
}

// "{MxN}", then each element's line in storage order, the first after a
// blank and the others after "; " (a missing element gives none).
std::string cell_hex(const mxArray *value) {
  std::string line = "{" + size_text(host::dims_of(value)) + "}";
  for (std::size_t k = 0; k < host::element_count(value); k++) {
    const mxArray *element = host::cell_element(value, k);
    line += (k == 0 ? " " : "; ") + (element ? hex_line(element) : std::string());
  }
  return line;
}

}  // namespace

std::string display(const std::string &name, const mxArray *value) {
  std::vector<std::size_t> dims = host::dims_of(value);
  if (host::is_sparse(value))
    return name + " = sparse " + size_text(dims) + " array\n";
  if (host::class_of(value) == host::mx_class::char_)
    return char_text(name, value);
  if (host::class_of(value) == host::mx_class::cell) return cell_text(name, value);
  std::vector<double> values = host::values_as_doubles(
      host::class_of(value), host::real_data(value), host::element_count(value));
  if (values.empty()) return name + " = [](" + size_text(dims) + ")\n";
  if (values.size() == 1)
    return name + " = " + number_text(values[0], scalar_format(values[0])) +
           "\n";
  return matrix_text(name, values, dims[0], values.size() / dims[0]);
}

std::string hex_line(const mxArray *value) {
  if (host::is_sparse(value))
    throw std::invalid_argument("hex_line: a sparse array");
  if (host::class_of(value) == host::mx_class::cell) return cell_hex(value);
  std::size_t count = host::element_count(value);
  std::size_t size = host::element_size(host::class_of(value));
  std::string line;
  if (count == 0) return line;
  append_hex(line, host::real_data(value), count, size);
  if (host::is_complex(value))
    append_hex(line, host::imag_data(value), count, size);
  return line;
}

}  // namespace tools
