// D = quorvpacked(OP, A, B [, 'a_double' | 'b_double']) and
// D = quorvpacked('uminus', A): the number type's elementwise operations on
// its storage, checked, expanded and worked out in one call, so that an
// operator of the type costs one call of the plug-in.
#include <cstring>
#include <limits>

#include "gateway/packed/packed_gateway.h"
#include "gateway/packed/packed_operand.h"
#include "gateway/packed/shapes.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/block_size.h"

namespace {

const char usage[] =
    "Usage: D = quorvpacked(OP, A, B [, 'a_double' or 'b_double']) or "
    "D = quorvpacked('uminus', A)";

enum op_kind { arithmetic, comparison, negation };
enum comparison_test { test_eq, test_ne, test_lt, test_le, test_gt, test_ge };

struct packed_op {
  const char *name;
  op_kind kind;
  binary_op op;       // arithmetic: the rows' operation
  bool swapped;       // arithmetic: b op a (ldivide)
  comparison_test test;
};

const packed_op ops[] = {
    {"plus", arithmetic, op_add, false, test_eq},   {"minus", arithmetic, op_sub, false, test_eq},
    {"times", arithmetic, op_mul, false, test_eq},  {"rdivide", arithmetic, op_div, false, test_eq},
    {"ldivide", arithmetic, op_div, true, test_eq}, {"uminus", negation, op_add, false, test_eq},
    {"eq", comparison, op_add, false, test_eq},     {"ne", comparison, op_add, false, test_ne},
    {"lt", comparison, op_add, false, test_lt},     {"le", comparison, op_add, false, test_le},
    {"gt", comparison, op_add, false, test_gt},     {"ge", comparison, op_add, false, test_ge},
};

// A char row's characters, read once for every name it is held against;
// none (count 0 and null) for anything else.
struct char_row {
  const mxChar *units;
  std::size_t count;
};

char_row char_row_of(const mxArray *input) {
  if (!mxIsChar(input) || mxGetM(input) != 1) return {nullptr, 0};
  return {mxGetChars(input), mxGetN(input)};
}

bool is_text(const char_row &row, const char *text) {
  const std::size_t n = std::strlen(text);
  if (!row.units || row.count != n) return false;
  for (std::size_t i = 0; i < n; i++)
    if (row.units[i] != static_cast<mxChar>(text[i])) return false;
  return true;
}

const packed_op *find_op(const mxArray *input) {
  const char_row name = char_row_of(input);
  for (const packed_op &op : ops)
    if (is_text(name, op.name)) return &op;
  refuse("OP must be one of plus, minus, times, rdivide, ldivide, uminus, "
         "eq, ne, lt, le, gt, ge");
  return nullptr;
}

// Whether a comparison's sign of a - b (NaN where either is NaN) passes:
// NaN is unequal to everything, and neither less nor greater.
bool passes(comparison_test test, double sign) {
  switch (test) {
    case test_eq: return sign == 0;
    case test_ne: return !(sign == 0);
    case test_lt: return sign < 0;
    case test_le: return sign <= 0;
    case test_gt: return sign > 0;
    case test_ge: return sign >= 0;
  }
  return false;
}

// A double column of count elements as output 1, or false after the
// out-of-memory refusal where count is beyond the host's sizes.
bool make_column(mxArray *plhs[], std::size_t count) {
  if (count > static_cast<std::size_t>(std::numeric_limits<mwSize>::max()))
    return refuse(out_of_memory_message);
  plhs[0] = mxCreateDoubleMatrix(static_cast<mwSize>(count), 1, mxREAL);
  return true;
}

// Reads a binary call's operands: both a quorvin's storage, or the one the
// form names a double, which takes the other's mant_length.
bool read_operands(int nrhs, const mxArray *prhs[], packed_operand *a, packed_operand *b) {
  const char_row form = nrhs == 4 ? char_row_of(prhs[3]) : char_row{nullptr, 0};
  const bool a_double = is_text(form, "a_double"), b_double = is_text(form, "b_double");
  if (nrhs == 4 && !a_double && !b_double) return refuse(usage);
  if (a_double)
    return read_packed(prhs[2], "B", b) &&
           read_double(prhs[1], "A", static_cast<int>(b->numbers.mant_length), a);
  if (!read_packed(prhs[1], "A", a)) return false;
  if (b_double) return read_double(prhs[2], "B", static_cast<int>(a->numbers.mant_length), b);
  if (!read_packed(prhs[2], "B", b)) return false;
  const int La = static_cast<int>(a->numbers.mant_length), Na = a->elem_count;
  const int Lb = static_cast<int>(b->numbers.mant_length), Nb = b->elem_count;
  if (La == Lb && Na == Nb) return true;
  return refuse_formatted("quorvin: operands must have the same mant_length and elem_count, "
                          "not (%d, %d) and (%d, %d): convert one with "
                          "quorvin(x, 'mant_length', %d, 'elem_count', %d)",
                          La, Na, Lb, Nb, La, Na);
}

// The block of an expanded operand, if expanded_numbers made one.
void free_expanded(const operand &x, const packed_operand &own) {
  if (x.data != own.numbers.data) mxFree(const_cast<double *>(x.data));
}

void arithmetic_call(const packed_op &f, const packed_operand &a, const packed_operand &b,
                     const result_shape &shape, mxArray *plhs[]) {
  const packed_operand &p = a.is_double ? b : a;
  const int L = static_cast<int>(p.numbers.mant_length), N = p.elem_count;
  const std::size_t segments = size_product(shape.count, static_cast<std::size_t>(N));
  const std::size_t header = shape.nd + 3;
  if (segments > SIZE_MAX - header) return (void)refuse(out_of_memory_message);
  if (!make_column(plhs, segments + header)) return;
  double *d = mxGetPr(plhs[0]);
  const operand x = expanded_numbers(a, a, b, shape), y = expanded_numbers(b, a, b, shape);
  for (std::size_t k = 0; k < shape.nd; k++) d[segments + k] = result_dimension(a, b, k);
  d[segments + shape.nd] = static_cast<double>(shape.nd);
  d[segments + shape.nd + 1] = N;
  d[segments + shape.nd + 2] = L;
  // Every block is had: from here on no host call may end the call.
  const result_rows r{d, shape.count, L, N};
  const conversion c = f.swapped ? binary_rows(f.op, y, x, r) : binary_rows(f.op, x, y, r);
  free_expanded(x, a);
  free_expanded(y, b);
  if (c == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}

// The logical array of the result's size as output 1, and its elements.
mxLogical *make_logical(const packed_operand &a, const packed_operand &b,
                        const result_shape &shape, mxArray *plhs[]) {
  mwSize *dims = static_cast<mwSize *>(zeroed_block(shape.nd, sizeof(mwSize)));
  for (std::size_t k = 0; k < shape.nd; k++)
    dims[k] = static_cast<mwSize>(result_dimension(a, b, k));
  plhs[0] = mxCreateLogicalArray(static_cast<mwSize>(shape.nd), dims);
  mxFree(dims);
  return mxGetLogicals(plhs[0]);
}

void comparison_call(const packed_op &f, const packed_operand &a, const packed_operand &b,
                     const result_shape &shape, mxArray *plhs[]) {
  mxLogical *out = make_logical(a, b, shape, plhs);
  double *signs = static_cast<double *>(zeroed_block(shape.count, sizeof(double)));
  const operand x = expanded_numbers(a, a, b, shape), y = expanded_numbers(b, a, b, shape);
  // Every block is had: from here on no host call may end the call.
  const conversion c = compare_rows(x, y, signs, shape.count);
  for (std::size_t i = 0; c == converted && i < shape.count; i++) out[i] = passes(f.test, signs[i]);
  free_expanded(x, a);
  free_expanded(y, b);
  mxFree(signs);
  if (c == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}

// -A: each segment's sign turned, which negates the value exactly; 0 - s
// keeps zero chunks +0, as the normal form has them.
void negation_call(const packed_operand &a, const mxArray *input, mxArray *plhs[]) {
  const std::size_t n = mxGetM(input), segments = a.numbers.rows * a.numbers.cols;
  if (!make_column(plhs, n)) return;
  double *d = mxGetPr(plhs[0]);
  const double *s = a.numbers.data;
  for (std::size_t i = 0; i < segments; i++) d[i] = 0.0 - s[i];
  std::memcpy(d + segments, s + segments, (n - segments) * sizeof(double));
}

}  // namespace

void quorvpacked_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs < 2 || nrhs > 4) return mexErrMsgTxt(usage);
  const packed_op *op = find_op(prhs[0]);
  if (!op) return;
  packed_operand a, b;
  if (op->kind == negation) {
    if (nrhs != 2) return mexErrMsgTxt(usage);
    if (read_packed(prhs[1], "A", &a)) negation_call(a, prhs[1], plhs);
    return;
  }
  result_shape shape;
  if (nrhs < 3) return mexErrMsgTxt(usage);
  if (!read_operands(nrhs, prhs, &a, &b) || !expanded_shape(a, b, &shape)) return;
  if (op->kind == comparison) return comparison_call(*op, a, b, shape, plhs);
  arithmetic_call(*op, a, b, shape, plhs);
}
