// What every call of quorvmath's harness must give: an M-by-elem_count
// double result (and frexp's M-by-1 exponents), every row in canonical
// form and MPFR's same function of the row's exact value at L*N bits,
// rounded once more to the format's grid and cut as str2quorv cuts it
// (nearest_result).
#include <cmath>
#include <cstring>

#include "elementary/math_reference.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "math_fuzz.h"

namespace fuzz {
namespace {

// The functions whose rows are not checked against MPFR: those whose
// code is not written yet and fills NaN, by name. Only their shape and
// canonical form are checked. Every function is written now.
const std::vector<std::string> not_written_yet = {};

bool checked(const math_function &fn) {
  for (const std::string &name : not_written_yet)
    if (name == fn.name) return false;
  return true;
}

// The widest exact operand MPFR works out for a check.
const long long reference_bits = 1ll << 20;

bool column_of_many(const ops_operand &x) { return x.rows > 1 && x.cols == 1; }

mxArray *matrix(std::size_t rows, std::size_t cols, const std::vector<double> &data) {
  mxArray *a = host::make_array(host::mx_class::double_, {rows, cols});
  if (!data.empty()) std::memcpy(host::real_data(a), data.data(), data.size() * sizeof(double));
  return a;
}

host::call_record run_math_call(const math_fuzz_call &c) {
  std::vector<mxArray *> in{host::make_string(c.fn->name)};
  if (c.fn->kind != math_constant) in.push_back(matrix(c.x.rows, c.x.cols, c.x.data));
  if (c.fn->kind == math_binary) in.push_back(matrix(c.y.rows, c.y.cols, c.y.data));
  if (c.fn->kind == math_integer) in.push_back(matrix(c.k.size(), 1, c.k));
  in.push_back(host::make_scalar(c.mant_length));
  in.push_back(host::make_scalar(c.elem_count));
  if (column_of_many(c.x) || column_of_many(c.y)) in.push_back(host::make_string("column"));
  const int nlhs = c.fn->kind == math_split ? 2 : 1;
  host::call_record out = host::call(quorvmath_function, nlhs, {in.begin(), in.end()}, host::sink::discard);
  for (mxArray *a : in) host::destroy_array(a);
  return out;
}

void release(host::call_record &r) {
  for (mxArray *a : r.outputs)
    if (a) host::destroy_array(a);
}

std::size_t result_rows(const math_fuzz_call &c) {
  if (c.fn->kind == math_constant) return 1;
  return c.x.rows;
}

bool is_double_matrix(const mxArray *a, std::size_t rows, std::size_t cols) {
  return a && host::class_of(a) == host::mx_class::double_ && !host::is_complex(a) && !host::is_sparse(a) &&
         host::dims_of(a) == std::vector<std::size_t>{rows, cols};
}

// The row's value as the function reads it: IEEE's special values, and a
// zero that is -0 only when every segment is -0.
void argument_value(const std::vector<double> &q, int L, big_float &out) {
  bool minus_zero = !q.empty();
  for (double s : q) minus_zero = minus_zero && s == 0 && std::signbit(s);
  operand_value(q, L, out);
  if (minus_zero) mpfr_set_zero(out.v, -1);
}

bool mpfr_holds(const std::vector<double> &q, int L) {
  return !non_finite_text(q).empty() || within_reference(q, L, reference_bits);
}

// mod and rem are checked where x and y are finite and y is not zero; the
// families' own tables hold their special values.
bool reference_covers(const math_fuzz_call &c, const big_float &x, const big_float &y) {
  const bool remainder = std::strcmp(c.fn->name, "mod") == 0 || std::strcmp(c.fn->name, "rem") == 0;
  return !remainder || (mpfr_number_p(x.v) && mpfr_number_p(y.v) && !mpfr_zero_p(y.v));
}

// Row i against MPFR's, its exponent too for frexp; empty when it agrees
// or MPFR cannot hold the operands.
std::string check_row(const math_fuzz_call &c, const host::call_record &r, std::size_t i) {
  const std::size_t m = result_rows(c), n = static_cast<std::size_t>(c.elem_count);
  big_float x(2), y(2);
  if (c.fn->kind != math_constant) {
    const std::vector<double> qx = c.x.row(i);
    if (!mpfr_holds(qx, c.mant_length)) return "";
    argument_value(qx, c.mant_length, x);
  }
  if (c.fn->kind == math_binary) {
    const std::vector<double> qy = c.y.row(i);
    if (!mpfr_holds(qy, c.mant_length)) return "";
    argument_value(qy, c.mant_length, y);
  }
  if (!reference_covers(c, x, y)) return "";
  long exponent = 0;
  const math_peer_args args{x.v, y.v, c.k.empty() ? 0.0 : c.k[c.k.size() == 1 ? 0 : i], &exponent};
  const math_peer_fn peer = math_peer(c.fn->name);
  if (!peer) return std::string("no MPFR function for ") + c.fn->name;
  const vec want = nearest_result(c.mant_length, c.elem_count, [&](mpfr_ptr out) { return peer(out, args); });
  vec got(n);
  const double *values = static_cast<const double *>(host::real_data(r.outputs[0]));
  for (std::size_t k = 0; k < n; k++) got[k] = values[i + k * m];
  if (!same_bits(got, want))
    return "row " + std::to_string(i) + " is not MPFR's:\n  got  " + hex_row(got) + "\n  want " + hex_row(want);
  if (c.fn->kind == math_split && mpfr_number_p(x.v)) {
    const double e = static_cast<const double *>(host::real_data(r.outputs[1]))[i];
    if (e != static_cast<double>(exponent))
      return "row " + std::to_string(i) + "'s exponent is " + std::to_string(e) + ", not " + std::to_string(exponent);
  }
  return "";
}

std::string check_outcome(const math_fuzz_call &c, const host::call_record &r) {
  if (r.failed) return "refused: " + r.error;
  const std::size_t m = result_rows(c), n = static_cast<std::size_t>(c.elem_count);
  if (!is_double_matrix(r.outputs[0], m, n)) return "not an M-by-elem_count double result";
  if (c.fn->kind == math_split && !is_double_matrix(r.outputs[1], m, 1)) return "no M-by-1 exponents";
  const double *values = static_cast<const double *>(host::real_data(r.outputs[0]));
  for (std::size_t i = 0; i < m; i++) {
    std::vector<double> row(n);
    for (std::size_t k = 0; k < n; k++) row[k] = values[i + k * m];
    const std::string wrong = check_canonical(row, c.mant_length);
    if (!wrong.empty()) return "row " + std::to_string(i) + " " + hex_row(row) + ": " + wrong;
  }
  if (!checked(*c.fn)) return "";
  for (std::size_t i = 0; i < m; i++) {
    const std::string wrong = check_row(c, r, i);
    if (!wrong.empty()) return wrong;
  }
  return "";
}

}  // namespace

std::string check_math_call(const math_fuzz_call &c) {
  const std::size_t blocks = host::live_blocks();
  host::call_record r = run_math_call(c);
  std::string wrong = check_outcome(c, r);
  release(r);
  if (wrong.empty() && host::live_blocks() != blocks) wrong = "a call left a block behind";
  return wrong;
}

std::string describe_math_call(const math_fuzz_call &c) {
  std::string s = std::string(c.fn->name) + " mant_length " + std::to_string(c.mant_length) + " elem_count " +
                  std::to_string(c.elem_count);
  const auto rows = [&s](const char *name, const ops_operand &x) {
    s += "\n" + std::string(name) + " " + std::to_string(x.rows) + "-by-" + std::to_string(x.cols);
    for (std::size_t i = 0; i < x.rows && i < 16; i++) s += "\n  " + hex_row(x.row(i));
  };
  if (c.fn->kind != math_constant) rows("x", c.x);
  if (c.fn->kind == math_binary) rows("y", c.y);
  if (!c.k.empty()) s += "\nk " + hex_row(c.k);
  return s + "\n";
}

}  // namespace fuzz
