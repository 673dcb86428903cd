// R = quorvmath(F, ...): the elementary function named F, correctly
// rounded, a number a row. F picks the inputs that follow (elementary.h):
//   quorvmath(F, mant_length, elem_count)              a constant
//   quorvmath(F, X, mant_length, elem_count)           a function of X
//   quorvmath(F, X, Y, mant_length, elem_count)        of X and Y
//   quorvmath(F, X, K, mant_length, elem_count)        of X and whole K
//   [R, E] = quorvmath('frexp', X, mant_length, elem_count)
// each with 'column' last to read column vectors as one-segment numbers.
#include <cmath>
#include <cstdio>

#include "elementary/elementary.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"

namespace {

const char usage[] =
    "Usage: R = quorvmath(F, X, mant_length, elem_count [, 'column']), or with Y or K after X "
    "for functions of two, or quorvmath(F, mant_length, elem_count) for a constant; "
    "help quorvmath lists them";

// The inputs each kind takes after F, and the form the usage names.
int input_count(math_kind kind) {
  switch (kind) {
    case math_constant: return 2;
    case math_binary:
    case math_integer: return 4;
    default: return 3;
  }
}

const char *form_of(math_kind kind) {
  switch (kind) {
    case math_constant: return "R = quorvmath('%s', mant_length, elem_count)";
    case math_binary: return "R = quorvmath('%s', X, Y, mant_length, elem_count [, 'column'])";
    case math_integer: return "R = quorvmath('%s', X, K, mant_length, elem_count [, 'column'])";
    case math_split: return "[R, E] = quorvmath('%s', X, mant_length, elem_count [, 'column'])";
    default: return "R = quorvmath('%s', X, mant_length, elem_count [, 'column'])";
  }
}

// The function F names, after refusing anything else.
const math_function *read_function(const mxArray *input) {
  char name[24] = {0};
  const mxChar *units = mxIsChar(input) ? mxGetChars(input) : nullptr;
  const std::size_t n = units && mxGetM(input) == 1 ? mxGetN(input) : 0;
  if (n == 0 || n >= sizeof name) {
    refuse("F must be the name of a function as a char row; help quorvmath lists them");
    return nullptr;
  }
  for (std::size_t k = 0; k < n; k++)
    name[k] = units[k] < 128 && units[k] > 32 ? static_cast<char>(units[k]) : '?';
  const math_function *fn = find_math_function(name);
  if (!fn) refuse_formatted("'%s' is not a function of quorvmath; help quorvmath lists them", name);
  return fn;
}

// elem_count for mant_length, within the function's own bound.
bool read_function_elem_count(const mxArray *input, const math_function &fn, int mant_length,
                              int *elem_count) {
  char note[64];
  std::snprintf(note, sizeof note, " (mant_length*elem_count at most %lld for %s)",
                static_cast<long long>(fn.max_bits), fn.name);
  return read_count(input, "elem_count", static_cast<int>(fn.max_bits / mant_length), note,
                    elem_count);
}

// Operand NAME, as the arithmetic reads one whose exact value is formed in
// full, and no wider than the function's own bound: a function worked out
// by series reads every bit of its argument at the result's precision.
bool read_argument(const mxArray *input, const char *name, bool columns, int mant_length,
                   const math_function &fn, operand *x) {
  if (!read_operand(input, name, columns, mant_length, exact_length, x)) return false;
  if (static_cast<std::int64_t>(x->cols) * mant_length <= fn.max_bits) return true;
  return refuse_formatted("%s must have at most %lld columns at this mant_length "
                          "(mant_length*columns at most %lld for %s)",
                          name, static_cast<long long>(fn.max_bits / mant_length),
                          static_cast<long long>(fn.max_bits), fn.name);
}

// K: a full real double array of whole numbers, one or one a row.
bool read_whole(const mxArray *input, std::size_t rows, math_call *call) {
  input_view view;
  if (!is_full_real(input, &view))
    return refuse("K must be a full real double array of whole numbers");
  const std::size_t n = mxGetM(input) * mxGetN(input);
  if (n != 1 && n != rows)
    return refuse("K must have one element, or one for each row of X");
  for (std::size_t j = 0; j < n; j++)
    if (view.data[j] != std::floor(view.data[j]) && !std::isnan(view.data[j]))
      return refuse("K must be a full real double array of whole numbers");
  call->k = view.data;
  call->k_count = n;
  return true;
}

}  // namespace

void quorvmath_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nrhs < 1) return mexErrMsgTxt(usage);
  math_call call = {};
  call.fn = read_function(prhs[0]);
  if (!call.fn) return;
  const math_kind kind = call.fn->kind;
  const int given = input_count(kind);
  if (nrhs != given + 1 || nlhs > (kind == math_split ? 2 : 1) || (columns && kind == math_constant))
    return static_cast<void>(refuse_formatted(form_of(kind), call.fn->name));
  const mxArray **settings = prhs + given - 1;
  int mant_length, elem_count;
  if (!read_mant_length(settings[0], "mant_length", &mant_length) ||
      !read_function_elem_count(settings[1], *call.fn, mant_length, &elem_count))
    return;
  std::size_t rows = 1;
  if (kind != math_constant) {
    if (!read_argument(prhs[1], "X", columns, mant_length, *call.fn, &call.x)) return;
    rows = call.x.rows;
  }
  if (kind == math_binary) {
    if (!read_argument(prhs[2], "Y", columns, mant_length, *call.fn, &call.y) ||
        !result_row_count(call.x, call.y, &rows))
      return;
  }
  if (kind == math_integer && !read_whole(prhs[2], rows, &call)) return;
  // The outputs first: once the work has begun, no host call may end the call.
  const result_rows r = make_result(plhs, rows, mant_length, elem_count);
  if (kind == math_split) {
    mxArray *e = mxCreateDoubleMatrix(static_cast<mwSize>(rows), 1, mxREAL);
    call.e = mxGetPr(e);
    if (nlhs == 2) plhs[1] = e;
  }
  if (math_rows(call, r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}
