// The literal parser: text to a value (class, dims, flags and the elements as
// doubles), then the value to a host array.
#include "literal.h"
#include "literal_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace tools {
namespace {

using host::mx_class;
using namespace literal_parts;

value scalar(double x) {
  value v;
  v.dims = {1, 1};
  v.re = {x};
  return v;
}

bool numeric(const value &v) {
  return v.cls != mx_class::logical && v.cls != mx_class::char_ && !is_cell(v);
}

// Flips the sign bit, NaN included, as MATLAB's unary minus does.
double negated(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits ^= std::uint64_t{1} << 63;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

double bits_to_double(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// MATLAB's NaN constant is the x86 default NaN, sign bit set.
double matlab_nan() { return bits_to_double(0xfff8000000000000u); }

// ---- conversions, as MATLAB's class functions do them

struct int_range {
  double lo, hi;
};

bool integer_range(mx_class cls, int_range &range) {
  switch (cls) {
    case mx_class::int8: range = {-128.0, 127.0}; return true;
    case mx_class::uint8: range = {0.0, 255.0}; return true;
    case mx_class::int16: range = {-32768.0, 32767.0}; return true;
    case mx_class::uint16: range = {0.0, 65535.0}; return true;
    case mx_class::int32: range = {-2147483648.0, 2147483647.0}; return true;
    case mx_class::uint32: range = {0.0, 4294967295.0}; return true;
    case mx_class::int64: range = {-0x1p63, 0x1p63}; return true;
    case mx_class::uint64: range = {0.0, 0x1p64}; return true;
    default: return false;
  }
}

// Round to nearest with ties away from zero (std::round), saturate.
double to_integer(double x, int_range range) {
  if (std::isnan(x)) return 0;
  return std::min(std::max(std::round(x), range.lo), range.hi);
}

// Round to nearest float; from FLT_MAX plus half an ulp up it is Inf, which
// the cast itself may not be relied on to give.
double to_single(double x) {
  if (std::fabs(x) >= 0x1.ffffffp127) return std::copysign(HUGE_VAL, x);
  return static_cast<double>(static_cast<float>(x));
}

double converted(double x, mx_class cls) {
  int_range range;
  if (integer_range(cls, range)) return to_integer(x, range);
  if (cls == mx_class::single) return to_single(x);
  if (cls == mx_class::logical) return x != 0 ? 1 : 0;
  return x;
}

void check_logical(const value &v) {
  if (v.complex) fail("complex values cannot be converted to logical");
  if (v.cls == mx_class::char_) fail("char cannot be converted to logical");
  for (double x : v.re)
    if (std::isnan(x)) fail("NaN cannot be converted to logical");
}

value convert(value v, mx_class to) {
  if (is_cell(v)) fail("a cell array cannot be converted to another class");
  if (v.sparse && to != mx_class::double_ && to != mx_class::logical)
    fail("a sparse array is double or logical only");
  if (to == mx_class::logical) check_logical(v);
  for (double &x : v.re) x = converted(x, to);
  for (double &x : v.im) x = converted(x, to);
  v.cls = to;
  return v;
}

struct named_class {
  const char *name;
  mx_class cls;
};

const named_class class_functions[] = {
    {"double", mx_class::double_},  {"single", mx_class::single},
    {"int8", mx_class::int8},       {"uint8", mx_class::uint8},
    {"int16", mx_class::int16},     {"uint16", mx_class::uint16},
    {"int32", mx_class::int32},     {"uint32", mx_class::uint32},
    {"int64", mx_class::int64},     {"uint64", mx_class::uint64},
    {"logical", mx_class::logical},
};

bool class_named(const std::string &name, mx_class &cls) {
  for (const named_class &f : class_functions)
    if (name == f.name) {
      cls = f.cls;
      return true;
    }
  return false;
}

// ---- the other functions

// A double part takes the class of the other, as in MATLAB's mixed
// arithmetic; two different non-double classes do not mix.
mx_class common_class(const value &a, const value &b) {
  if (a.cls == b.cls || b.cls == mx_class::double_) return a.cls;
  if (a.cls == mx_class::double_) return b.cls;
  fail("complex: the parts differ in class");
}

std::vector<double> spread(const std::vector<double> &values,
                           std::size_t count) {
  return values.size() == count ? values
                                : std::vector<double>(count, values[0]);
}

value make_complex(const value &re, const value &im) {
  for (const value *part : {&re, &im})
    if (!numeric(*part) || part->complex || part->sparse)
      fail("complex takes two real, full, numeric parts");
  if (re.dims != im.dims && !is_scalar(re) && !is_scalar(im))
    fail("complex: the parts differ in size");
  value v;
  v.cls = common_class(re, im);
  v.dims = is_scalar(re) ? im.dims : re.dims;
  v.complex = true;
  std::size_t count = is_scalar(re) ? im.re.size() : re.re.size();
  v.re = spread(convert(re, v.cls).re, count);
  v.im = spread(convert(im, v.cls).re, count);
  return v;
}

value make_sparse(value v) {
  if (v.cls != mx_class::double_ && v.cls != mx_class::logical)
    fail("sparse takes a double or logical array");
  if (v.dims.size() != 2) fail("a sparse array has two dimensions");
  v.sparse = true;
  return v;
}

// MATLAB takes a negative size as 0. name is the function's, for messages.
std::size_t dimension(const value &v, const std::string &name) {
  if (!is_scalar(v) || v.complex || v.cls == mx_class::char_)
    fail(name + " takes real scalar sizes");
  double x = v.re[0];
  if (std::isnan(x) || x != std::floor(x)) fail(name + " takes integer sizes");
  if (x > 0x1p53) fail(name + ": size too large");
  return x < 0 ? 0 : static_cast<std::size_t>(x);
}

// zeros(...), ones(...) and cell(...): the sizes, then every element the
// fill (a cell's elements are [], as cell(...) makes them).
value make_filled(const std::string &name, const std::vector<value> &args,
                  double fill) {
  value v;
  v.dims.clear();
  for (const value &arg : args) v.dims.push_back(dimension(arg, name));
  if (v.dims.empty()) v.dims = {1, 1};
  if (v.dims.size() == 1) v.dims.push_back(v.dims[0]);  // zeros(N) is N-by-N
  while (v.dims.size() > 2 && v.dims.back() == 1) v.dims.pop_back();
  std::size_t count = 1;
  for (std::size_t d : v.dims) {
    if (d != 0 && count > SIZE_MAX / d) fail(name + ": size too large");
    count *= d;
  }
  if (name == "cell") {
    v.cls = mx_class::cell;
    v.cells.assign(count, value());
  } else {
    v.re.assign(count, fill);
  }
  return v;
}

int hex_digit(double code) {
  if (code >= '0' && code <= '9') return static_cast<int>(code - '0');
  if (code >= 'a' && code <= 'f') return static_cast<int>(code - 'a') + 10;
  if (code >= 'A' && code <= 'F') return static_cast<int>(code - 'A') + 10;
  return -1;
}

// Fewer than 16 digits are padded with zeros on the right, as hex2num does.
double from_hex(const value &v) {
  if (v.cls != mx_class::char_ || v.re.empty() || v.re.size() > 16)
    fail("hex2num takes 1 to 16 hex digits");
  std::uint64_t bits = 0;
  for (std::size_t k = 0; k < 16; k++) {
    int digit = k < v.re.size() ? hex_digit(v.re[k]) : 0;
    if (digit < 0) fail("hex2num: not a hex digit");
    bits = bits << 4 | static_cast<std::uint64_t>(digit);
  }
  return bits_to_double(bits);
}

value called(const std::string &name, const std::vector<value> &args) {
  if (name == "zeros" || name == "ones" || name == "cell")
    return make_filled(name, args, name == "ones" ? 1.0 : 0.0);
  std::size_t wanted = name == "complex" ? 2 : 1;
  if (args.size() != wanted)
    fail(name + " takes " + std::to_string(wanted) + " argument" +
         (wanted == 1 ? "" : "s"));
  if (name == "complex") return make_complex(args[0], args[1]);
  if (name == "sparse") return make_sparse(args[0]);
  mx_class cls = mx_class::double_;
  class_named(name, cls);
  return convert(args[0], cls);
}

bool is_function(const std::string &name) {
  mx_class cls;
  return name == "zeros" || name == "ones" || name == "cell" || name == "complex" ||
         name == "sparse" || class_named(name, cls);
}

// ---- signs (products and ranges are in literal_arith.cpp)

// A sign's operand: real, as Octave makes a complex result whose imaginary
// parts are all zero real; char and logical become double.
value sign_operand(value v) {
  if (is_cell(v)) fail("a sign takes no cell array");
  if (v.complex) fail("a sign takes real values: write complex(-RE, -IM)");
  if (!numeric(v)) v.cls = mx_class::double_;
  return v;
}

// MATLAB's -X: every sign bit flips, NaN's included; integers saturate
// (-int8(-128) is 127).
value negative(const value &x) {
  value v = sign_operand(x);
  for (double &e : v.re) e = negated(e);
  return convert(v, v.cls);
}

// MATLAB's +X.
value positive(const value &x) { return sign_operand(x); }

// ---- the parser

array_ptr built(const value &v);
value value_of(const mxArray *array);

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return hex_digit(c) >= 0; }

// A row of a bracket literal: its elements, and whether a value went into
// it (an empty range gives a row of none, and no value a row to drop).
struct bracket_row {
  std::vector<double> elements;
  bool filled = false;
};

// An element of [...]: a scalar or a row (a range among them) adds its
// elements to the row, [] none.
void append(bracket_row &row, const value &v) {
  bool none = v.dims == std::vector<std::size_t>{0, 0};
  bool is_row = v.dims.size() == 2 && v.dims[0] == 1;
  if (!real_double(v) || !(none || is_row))
    fail("an element of [...] is a real double scalar or row");
  if (none) return;
  row.filled = true;
  row.elements.insert(row.elements.end(), v.re.begin(), v.re.end());
}

// MATLAB drops the rows without a value, and the empty rows beside
// nonempty ones: [1:0; 1:0] is 2-by-0, [1:0; 4] is 4.
value assembled(const std::vector<bracket_row> &rows) {
  std::vector<const std::vector<double> *> kept;
  std::size_t empty_rows = 0;
  for (const bracket_row &row : rows) {
    if (!row.elements.empty()) kept.push_back(&row.elements);
    if (row.elements.empty() && row.filled) empty_rows++;
  }
  value v;
  if (kept.empty()) {
    if (empty_rows != 0) v.dims = {empty_rows, 0};
    return v;
  }
  std::size_t m = kept.size(), n = kept[0]->size();
  for (const auto *row : kept)
    if (row->size() != n) fail("the rows differ in length");
  v.dims = {m, n};
  v.re.resize(m * n);
  for (std::size_t i = 0; i < m; i++)
    for (std::size_t j = 0; j < n; j++) v.re[j * m + i] = (*kept[i])[j];
  return v;
}

// As MATLAB: the rows without an element are dropped, the others must be
// as long.
value assembled_cell(const std::vector<std::vector<value>> &rows) {
  std::vector<const std::vector<value> *> kept;
  for (const std::vector<value> &row : rows)
    if (!row.empty()) kept.push_back(&row);
  value v;
  v.cls = mx_class::cell;
  if (kept.empty()) return v;
  std::size_t m = kept.size(), n = kept[0]->size();
  for (const auto *row : kept)
    if (row->size() != n) fail("the rows of {...} differ in length");
  v.dims = {m, n};
  v.cells.resize(m * n);
  for (std::size_t i = 0; i < m; i++)
    for (std::size_t j = 0; j < n; j++) v.cells[j * m + i] = (*kept[i])[j];
  return v;
}

// The forms, for the errors where the text is no literal at all.
const char literal_forms[] =
    "literals are numbers (22, -3.5, 0x1p-22, Inf, NaN), [1 2; 3 4], a:b, "
    "a:s:b, 'text', {X, Y; Z, W}, cell(M,N), hex2num('3ff'), zeros(M,N), ones(M,N), double(X), "
    "int8(X) and the other class functions, complex(RE,IM), sparse(X), and "
    "-X, S*X, X*S, X/S of them";

class parser {
 public:
  parser(const std::string &text, const function_calls *calls)
      : text_(text), calls_(calls) {}

  value whole() {
    value v = literal();
    skip_blanks();
    if (pos_ != text_.size()) not_a_literal("unexpected text");
    return v;
  }

 private:
  const std::string &text_;
  const function_calls *calls_;  // null: no calls beyond the fixed ones
  std::size_t pos_ = 0;
  int depth_ = 0;  // primary() calls under way
  static constexpr int max_depth = 200;

  // '\0' stands for the end: no command-line argument holds one.
  char peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  [[noreturn]] void fail_here(const std::string &what) const {
    fail(what + " at column " + std::to_string(pos_ + 1));
  }

  // The error where the text is no literal, with the forms there are.
  [[noreturn]] void not_a_literal(const std::string &what) const {
    std::string forms = literal_forms;
    if (calls_)
      for (std::size_t k = 0; k < calls_->names.size(); k++)
        forms += (k == 0 ? ", and calls of " : ", ") + calls_->names[k];
    fail(what + " at column " + std::to_string(pos_ + 1) + "; " + forms);
  }

  bool skip_blanks() {
    std::size_t start = pos_;
    while (peek() == ' ' || peek() == '\t') pos_++;
    return pos_ != start;
  }

  bool eat(char c) {
    skip_blanks();
    if (peek() != c) return false;
    pos_++;
    return true;
  }

  void expect(char c) {
    if (!eat(c)) fail_here(std::string("expected '") + c + "'");
  }

  std::string identifier() {
    std::size_t start = pos_;
    while (is_letter(peek()) || is_digit(peek()) || peek() == '_') pos_++;
    return text_.substr(start, pos_ - start);
  }

  // An infix operator, blanks before it allowed; in [...] blanks before
  // anything else end the element.
  bool eat_operator(char c) {
    std::size_t start = pos_;
    if (eat(c)) return true;
    pos_ = start;
    return false;
  }

  // A value: a:b, a:s:b or a product, ':' binding loosest as in MATLAB.
  value literal() {
    value first = product();
    if (!eat_operator(':')) return first;
    value second = product();
    if (!eat_operator(':')) return make_range(first, scalar(1), second);
    value third = product();
    return make_range(first, second, third);
  }

  // Signed values joined by * and /, left to right.
  value product() {
    value v = signed_value();
    for (;;) {
      char op = eat_operator('*') ? '*' : eat_operator('/') ? '/' : '\0';
      if (op == '\0') return v;
      value right = signed_value();
      v = scaled(v, right, op);
    }
  }

  // A sign binds tighter than * and /, and only with no blank after it:
  // [1 - 2] is refused, not read as [1, -2].
  value signed_value() {
    skip_blanks();
    char sign = peek();
    if (sign != '-' && sign != '+') return primary();
    pos_++;
    value v = primary();
    return sign == '-' ? negative(v) : positive(v);
  }

  // A value with no sign or operator, nested at most max_depth deep, so
  // that no text can run the parser out of stack.
  value primary() {
    if (++depth_ > max_depth)
      fail_here("nested more than " + std::to_string(max_depth) + " levels deep");
    value v = unnested();
    depth_--;
    return v;
  }

  // [...], {...}, 'text', a named one or a number.
  value unnested() {
    char c = peek();
    if (c == '[') return matrix();
    if (c == '{') return cell_array();
    if (c == '\'') return chars();
    if (is_letter(c)) return named_value();
    if (is_digit(c) || c == '.') return scalar(number());
    not_a_literal("expected a literal");
  }

  // A function's value, a call's output, or Inf, NaN or hex2num(...).
  value named_value() {
    std::size_t start = pos_;
    std::string name = identifier();
    if (is_function(name)) return called(name, arguments());
    if (callable(name)) return call_of(name, arguments());
    pos_ = start;
    return scalar(named());
  }

  bool callable(const std::string &name) const {
    return calls_ && std::find(calls_->names.begin(), calls_->names.end(),
                               name) != calls_->names.end();
  }

  value call_of(const std::string &name, const std::vector<value> &args) {
    std::vector<array_ptr> arrays;
    std::vector<const mxArray *> prhs;
    for (const value &arg : args) {
      arrays.push_back(built(arg));
      prhs.push_back(arrays.back().get());
    }
    array_ptr out = calls_->call(name, prhs);
    return value_of(out.get());
  }

  std::vector<value> arguments() {
    expect('(');
    std::vector<value> args;
    if (eat(')')) return args;
    do args.push_back(literal());
    while (eat(','));
    expect(')');
    return args;
  }

  // Elements are taken apart by commas or blanks (blanks before * / or :
  // go on with an element, as in MATLAB); a row ends at ';' or a line break.
  // add(row, element) takes each element into the last row as it is read.
  template <class Row, class Add>
  void delimited(char close, std::vector<Row> &rows, Add add) {
    pos_++;
    rows.assign(1, Row());
    bool after_element = false;
    for (;;) {
      bool blank = skip_blanks();
      char c = peek();
      if (c == '\0') fail_here(std::string("expected '") + close + "'");
      if (c == close || c == ';' || c == '\n' || c == ',') {
        if (c == ',' && !after_element) fail_here("unexpected ','");
        pos_++;
        if (c == close) break;
        if (c != ',') rows.emplace_back();
        after_element = false;
        continue;
      }
      if (after_element && !blank) fail_here("expected ',' or a blank");
      add(rows.back(), literal());
      after_element = true;
    }
  }

  value matrix() {
    std::vector<bracket_row> rows;
    delimited(']', rows, append);
    return assembled(rows);
  }

  // {...}: each element, whatever it is, one element of the cell.
  value cell_array() {
    std::vector<std::vector<value>> rows;
    delimited('}', rows, [](std::vector<value> &row, value v) { row.push_back(std::move(v)); });
    return assembled_cell(rows);
  }

  // 'text' with '' for a quote; each byte is one character code.
  value chars() {
    pos_++;
    value v;
    v.cls = mx_class::char_;
    for (;;) {
      if (pos_ >= text_.size()) fail_here("unterminated text");
      char c = text_[pos_++];
      if (c == '\'' && peek() != '\'') break;
      if (c == '\'') pos_++;
      v.re.push_back(static_cast<unsigned char>(c));
    }
    if (!v.re.empty()) v.dims = {1, v.re.size()};
    return v;
  }

  double named() {
    std::size_t start = pos_;
    std::string name = identifier();
    if (name == "Inf" || name == "inf") return HUGE_VAL;
    if (name == "NaN" || name == "nan") return matlab_nan();
    if (name == "hex2num") {
      std::vector<value> args = arguments();
      if (args.size() != 1) fail("hex2num takes 1 argument");
      return from_hex(args[0]);
    }
    pos_ = start;
    not_a_literal("unknown name '" + name + "'");
  }

  // The token is checked here and converted by strtod, which rounds
  // correctly and gives Inf beyond the range (the C locale is in force).
  double number() {
    std::size_t start = pos_;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X'))
      scan_hex();
    else
      scan_decimal();
    return std::strtod(text_.substr(start, pos_ - start).c_str(), nullptr);
  }

  std::size_t skip_while(bool (*accept)(char)) {
    std::size_t start = pos_;
    while (accept(peek())) pos_++;
    return pos_ - start;
  }

  void scan_mantissa(bool (*accept)(char), const char *what) {
    std::size_t digits = skip_while(accept);
    if (peek() == '.') {
      pos_++;
      digits += skip_while(accept);
    }
    if (digits == 0) fail_here(std::string("expected ") + what);
  }

  void scan_exponent() {
    pos_++;
    if (peek() == '+' || peek() == '-') pos_++;
    if (skip_while(is_digit) == 0) fail_here("expected exponent digits");
  }

  void scan_decimal() {
    scan_mantissa(is_digit, "a number");
    if (peek() == 'e' || peek() == 'E') scan_exponent();
  }

  void scan_hex() {
    pos_ += 2;
    scan_mantissa(is_hex, "hex digits");
    if (peek() != 'p' && peek() != 'P')
      fail_here("a hex float needs a p exponent");
    scan_exponent();
  }
};

// ---- the value as a host array

// Values are already in the class's range, but for the int64/uint64 top
// bound held as a power of two.
template <typename T>
T stored(double x) {
  if constexpr (std::is_integral_v<T>) {
    if (x >= static_cast<double>(std::numeric_limits<T>::max()))
      return std::numeric_limits<T>::max();
  }
  return static_cast<T>(x);
}

template <typename T>
void store_as(void *data, const std::vector<double> &values) {
  T *out = static_cast<T *>(data);
  for (std::size_t k = 0; k < values.size(); k++) out[k] = stored<T>(values[k]);
}

void store(mx_class cls, void *data, const std::vector<double> &values) {
  if (values.empty()) return;  // no data to write (and none allocated)
  switch (cls) {
    case mx_class::double_: store_as<double>(data, values); break;
    case mx_class::single: store_as<float>(data, values); break;
    case mx_class::int8: store_as<std::int8_t>(data, values); break;
    case mx_class::uint8: store_as<std::uint8_t>(data, values); break;
    case mx_class::int16: store_as<std::int16_t>(data, values); break;
    case mx_class::uint16: store_as<std::uint16_t>(data, values); break;
    case mx_class::int32: store_as<std::int32_t>(data, values); break;
    case mx_class::uint32: store_as<std::uint32_t>(data, values); break;
    case mx_class::int64: store_as<std::int64_t>(data, values); break;
    case mx_class::uint64: store_as<std::uint64_t>(data, values); break;
    case mx_class::logical: store_as<std::uint8_t>(data, values); break;
    case mx_class::char_: store_as<std::uint16_t>(data, values); break;
    case mx_class::cell: break;  // holds no values (built_cell)
  }
}

array_ptr built_sparse(const value &v) {
  std::size_t m = v.dims[0], n = v.dims[1];
  std::vector<std::size_t> rows, cols;
  std::vector<double> re, im;
  for (std::size_t k = 0; k < v.re.size(); k++) {
    if (v.re[k] == 0 && (!v.complex || v.im[k] == 0)) continue;
    rows.push_back(k % m);
    cols.push_back(k / m);
    re.push_back(v.re[k]);
    if (v.complex) im.push_back(v.im[k]);
  }
  return array_ptr(host::make_sparse(m, n, rows, cols, re, im, v.cls));
}

array_ptr built_cell(const value &v) {
  array_ptr cell(host::make_cell(v.dims));
  for (std::size_t k = 0; k < v.cells.size(); k++)
    host::set_cell(cell.get(), k, built(v.cells[k]).release());
  return cell;
}

array_ptr built(const value &v) {
  if (v.sparse) return built_sparse(v);
  if (is_cell(v)) return built_cell(v);
  array_ptr array(host::make_array(v.cls, v.dims, v.complex));
  store(v.cls, host::real_data(array.get()), v.re);
  if (v.complex) store(v.cls, host::imag_data(array.get()), v.im);
  return array;
}

// A call's output as a value.
value value_of(const mxArray *array) {
  if (host::is_sparse(array)) fail("a call returned a sparse array");
  value v;
  v.cls = host::class_of(array);
  v.dims = host::dims_of(array);
  v.complex = host::is_complex(array);
  std::size_t count = host::element_count(array);
  if (is_cell(v)) {
    for (std::size_t k = 0; k < count; k++) {
      const mxArray *element = host::cell_element(array, k);
      v.cells.push_back(element ? value_of(element) : value());
    }
    return v;
  }
  v.re = host::values_as_doubles(v.cls, host::real_data(array), count);
  if (v.complex) v.im = host::values_as_doubles(v.cls, host::imag_data(array), count);
  return v;
}

array_ptr parsed(const std::string &text, const function_calls *calls) {
  value v;
  try {
    v = parser(text, calls).whole();
  } catch (const literal_error &e) {
    throw literal_error("bad literal \"" + text + "\": " + e.what());
  }
  return built(v);
}

}  // namespace

array_ptr parse_literal(const std::string &text) { return parsed(text, nullptr); }

array_ptr parse_literal(const std::string &text, const function_calls &calls) {
  return parsed(text, &calls);
}

}  // namespace tools
