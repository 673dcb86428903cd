// What every call of the arithmetic harness must give: the refusal its
// inputs earn, or rows of the right shape in canonical form, MPFR's
// results where MPFR can hold the operands, and a twin call that agrees.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gateway/ops/ops_gateway.h"
#include "ops_fuzz.h"

namespace fuzz {
namespace {

// The widest exact operand MPFR works out for a check.
const long long reference_bits = 1ll << 20;

mxArray *matrix(const ops_operand &x) {
  mxArray *a = host::make_array(host::mx_class::double_, {x.rows, x.cols});
  if (!x.data.empty()) std::memcpy(host::real_data(a), x.data.data(), x.data.size() * sizeof(double));
  return a;
}

std::size_t result_rows(const ops_call &c) {
  if (!binary(c.op) || c.b.rows == 1) return c.a.rows;
  return c.a.rows == 1 ? c.b.rows : c.a.rows;
}

std::size_t result_cols(const ops_call &c) {
  return c.op == ref_op::cmp ? 1 : static_cast<std::size_t>(c.elem_count);
}

// The refusal the call must get, or empty: the checks in the order the
// gateway makes them.
std::string expected_refusal(const ops_call &c) {
  const char *a_name = c.op == ref_op::round ? "Q" : "A";
  const auto column_refusal = [](const char *name) {
    return std::string(name) + " is a column vector: pass one number as a row (" + name +
           ".'), or one-segment numbers with the option 'column'";
  };
  if (c.a.rows > 1 && c.a.cols == 1 && !c.column_option) return column_refusal(a_name);
  if (!binary(c.op)) return "";
  if (c.b.rows > 1 && c.b.cols == 1 && !c.column_option) return column_refusal("B");
  if (c.a.rows != c.b.rows && c.a.rows != 1 && c.b.rows != 1)
    return "A and B must have the same number of rows, or one of them a single row";
  return "";
}

// Whether MPFR can hold the row's value read at mant_length L (a NaN or an
// infinity it always can).
bool mpfr_holds(const std::vector<double> &q, long long L) {
  return !non_finite_text(q).empty() || within_reference(q, L, reference_bits);
}

std::vector<double> result_row(const ops_outcome &r, std::size_t rows, std::size_t cols, std::size_t i) {
  std::vector<double> out(cols);
  for (std::size_t k = 0; k < cols; k++) out[k] = r.values[i + k * rows];
  return out;
}

// Each row against MPFR's, where MPFR can hold its operands.
std::string check_reference(const ops_call &c, const ops_outcome &r) {
  const std::size_t m = result_rows(c), n = result_cols(c);
  const long long l_in = c.mant_length_in > 0 ? c.mant_length_in : c.mant_length;
  for (std::size_t i = 0; i < m; i++) {
    const std::vector<double> a = c.a.row(i), b = binary(c.op) ? c.b.row(i) : a;
    if (!mpfr_holds(a, l_in) || !mpfr_holds(b, c.mant_length)) continue;
    const std::vector<double> want =
        c.op == ref_op::cmp ? std::vector<double>{expected_compare(a, b, c.mant_length)}
                            : expected_result(c.op, a, b, l_in, c.mant_length, c.elem_count);
    const std::vector<double> got = result_row(r, m, n, i);
    if (!same_bits(got, want))
      return "row " + std::to_string(i) + " is not MPFR's:\n  got  " + hex_row(got) + "\n  want " + hex_row(want);
  }
  return "";
}

std::vector<double> negated(std::vector<double> v) {
  for (double &x : v) x = x == 0 ? 0.0 : -x;  // zero chunks stay +0
  return v;
}

// A second call that must agree with the first: a + b = b + a,
// a - b = a + (-b), a b = b a, (-a) / b = -(a / b), cmp(b, a) = -cmp(a, b);
// a rounding or a root rounds to itself.
std::string check_twin(const ops_call &c, const ops_outcome &r) {
  ops_call twin = c;
  std::vector<double> want = r.values;
  switch (c.op) {
    case ref_op::add:
    case ref_op::mul:
    case ref_op::cmp:
      std::swap(twin.a, twin.b);
      if (c.op == ref_op::cmp) want = negated(want);
      break;
    case ref_op::sub:
      twin.op = ref_op::add;
      twin.b.data = negated(c.b.data);
      break;
    case ref_op::div:
      twin.a.data = negated(c.a.data);
      want = negated(want);
      break;
    case ref_op::round:
    case ref_op::sqrt:
      twin.op = ref_op::round;
      twin.mant_length_in = 0;
      twin.column_option = true;  // a result of one segment a row is a column
      twin.a = {result_rows(c), static_cast<std::size_t>(c.elem_count), r.values};
      break;
  }
  // Negating a NaN segment flips its sign only; the rows compare alike.
  const ops_outcome second = run_ops_call(twin);
  if (second.failed) return "the twin call failed: " + second.error;
  if (!same_bits(second.values, want)) return "the twin call disagrees: " + hex_row(second.values);
  return "";
}

}  // namespace

ops_outcome run_ops_call(const ops_call &c) {
  std::vector<mxArray *> inputs{matrix(c.a)};
  if (binary(c.op)) inputs.push_back(matrix(c.b));
  if (c.mant_length_in > 0) inputs.push_back(host::make_scalar(static_cast<double>(c.mant_length_in)));
  inputs.push_back(host::make_scalar(c.mant_length));
  if (c.op != ref_op::cmp) inputs.push_back(host::make_scalar(c.elem_count));
  if (c.column_option) inputs.push_back(host::make_string("column"));
  const std::vector<const mxArray *> prhs(inputs.begin(), inputs.end());
  host::call_record rec = host::call(entry_of(c.op), 1, prhs, host::sink::discard);
  ops_outcome out{rec.failed, rec.error, {}, {}, false};
  const mxArray *q = rec.outputs.empty() ? nullptr : rec.outputs[0];
  if (!rec.failed && q) {
    out.real_double = host::class_of(q) == host::mx_class::double_ && !host::is_complex(q) && !host::is_sparse(q);
    out.dims = host::dims_of(q);
    if (out.real_double) out.values = host::doubles_of(q);
  }
  for (mxArray *a : rec.outputs)
    if (a) host::destroy_array(a);
  for (mxArray *a : inputs) host::destroy_array(a);
  return out;
}

std::string check_canonical(const std::vector<double> &r, int L) {
  if (r.empty()) return "no segments";
  for (std::size_t k = 1; k < r.size(); k++)
    if (std::isnan(r[0]) || std::isinf(r[0]) ? (r[k] != 0 || std::signbit(r[k])) : !std::isfinite(r[k]))
      return "a special value's tail or a non-finite segment";
  if (!std::isfinite(r[0])) return "";
  // The scale 2^(E - L) of every chunk: segment 0's, or the gradual-
  // underflow zone's, where segment 0 may be short or zero.
  int e = L - 1074;
  if (r[0] != 0) {
    int top;
    std::frexp(r[0], &top);
    e = std::max(top, e);
  }
  if (e > 1024) return "beyond the exponent range";
  int sign = 0;
  for (double x : r) {
    if (x == 0) {
      if (std::signbit(x)) return "a zero chunk of -0";
      continue;
    }
    const int s = x < 0 ? -1 : 1;
    if (sign && s != sign) return "chunks of both signs";
    sign = s;
    const double chunk = std::ldexp(std::fabs(x), L - e);
    if (chunk != std::floor(chunk) || chunk >= std::ldexp(1.0, L)) return "a chunk off the scale";
  }
  if (r[0] == 0 && sign != 0 && e != L - 1074) return "a leading zero chunk";
  return "";
}

std::string check_ops_call(const ops_call &c, const ops_outcome &r) {
  const std::string refusal = expected_refusal(c);
  if (!refusal.empty()) return r.failed && r.error == refusal ? "" : "not refused with: " + refusal + " (" + r.error + ")";
  if (r.failed) return "refused: " + r.error;
  const std::size_t m = result_rows(c), n = result_cols(c);
  if (!r.real_double || r.dims != std::vector<std::size_t>{m, n}) return "not an M-by-elem_count double result";
  for (std::size_t i = 0; i < m; i++) {
    const std::vector<double> row = result_row(r, m, n, i);
    if (c.op == ref_op::cmp) {
      if (!(std::isnan(row[0]) || row[0] == -1 || row[0] == 1 || (row[0] == 0 && !std::signbit(row[0]))))
        return "quorvcmp gave " + hex_row(row);
      continue;
    }
    const std::string wrong = check_canonical(row, c.mant_length);
    if (!wrong.empty()) return "row " + std::to_string(i) + " " + hex_row(row) + ": " + wrong;
  }
  std::string wrong = check_reference(c, r);
  if (wrong.empty()) wrong = check_twin(c, r);
  return wrong;
}

std::string describe_ops_call(const ops_call &c) {
  std::string s = std::string(op_name(c.op)) + " mant_length " + std::to_string(c.mant_length);
  if (c.mant_length_in > 0) s += " from mant_length_in " + std::to_string(c.mant_length_in);
  if (c.op != ref_op::cmp) s += " elem_count " + std::to_string(c.elem_count);
  if (c.column_option) s += " 'column'";
  const auto rows = [&s](const char *name, const ops_operand &x) {
    s += "\n" + std::string(name) + " " + std::to_string(x.rows) + "-by-" + std::to_string(x.cols);
    for (std::size_t i = 0; i < x.rows && i < 16; i++) s += "\n  " + hex_row(x.row(i));
  };
  rows("a", c.a);
  if (binary(c.op)) rows("b", c.b);
  return s + "\n";
}

}  // namespace fuzz
