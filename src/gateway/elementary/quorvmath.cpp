// R = quorvmath(F, ...): the elementary function named F, correctly
// rounded, a number a row. F picks the inputs that follow (elementary.h):
//   quorvmath(F, mant_length, elem_count)              a constant
//   quorvmath(F, X, mant_length, elem_count)           a function of X
//   quorvmath(F, X, Y, mant_length, elem_count)        of X and Y
//   quorvmath(F, X, K, mant_length, elem_count)        of X and whole K
//   [R, E] = quorvmath('frexp', X, mant_length, elem_count)
// each but a constant with 'column' last to read column vectors as
// one-segment numbers. The inputs are checked in the order F, their count,
// mant_length, elem_count, then the rest left to right.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elementary/elementary.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"

namespace {

const char usage[] =
    "Usage: R = quorvmath(F, X, mant_length, elem_count [, 'column']), or with Y or K after X, "
    "or R = quorvmath(F, mant_length, elem_count) for a constant; "
    "help quorvmath lists the functions and their forms";

// The characters of a name that the refusal of an unknown one quotes.
constexpr std::size_t quoted_chars = 24;

// The inputs each kind takes after F.
int input_count(math_kind kind) {
  switch (kind) {
    case math_constant: return 2;
    case math_binary:
    case math_integer: return 4;
    default: return 3;
  }
}

// The names of a function's operands in its usage and refusals: atan2
// takes y first, as C's atan2(y, x) does.
struct operand_names {
  const char *first, *second;
};

operand_names names_of(const math_function &fn) {
  if (fn.kind == math_integer) return {"X", "K"};
  if (std::strcmp(fn.name, "atan2") == 0) return {"Y", "X"};
  return {"X", "Y"};
}

// The refusal of a call whose inputs or outputs do not fit fn's form.
bool refuse_form(const math_function &fn) {
  const operand_names n = names_of(fn);
  switch (fn.kind) {
    case math_constant:
      return refuse_formatted("Usage: R = quorvmath('%s', mant_length, elem_count)", fn.name);
    case math_split:
      return refuse_formatted(
          "Usage: [R, E] = quorvmath('%s', X, mant_length, elem_count [, 'column'])", fn.name);
    case math_binary:
    case math_integer:
      return refuse_formatted(
          "Usage: R = quorvmath('%s', %s, %s, mant_length, elem_count [, 'column'])", fn.name,
          n.first, n.second);
    default:
      return refuse_formatted("Usage: R = quorvmath('%s', X, mant_length, elem_count [, 'column'])",
                              fn.name);
  }
}

// A code unit of a name as the character quoted: itself if printable
// ASCII, else '?'; 0 for the trailing units of a character (UTF-8 bytes
// where the host's chars are bytes, a low surrogate where they are UTF-16),
// so that each character counts once.
char name_char(mxChar unit) {
  const unsigned u = static_cast<unsigned>(unit) & (sizeof(mxChar) == 1 ? 0xFFu : 0xFFFFu);
  if (sizeof(mxChar) == 1 ? (u & 0xC0) == 0x80 : u >= 0xDC00 && u < 0xE000) return 0;
  return u > 32 && u < 127 ? static_cast<char>(u) : '?';
}

// The function a char row of n characters names; refused if none, quoting
// its first quoted_chars characters.
const math_function *find_named(const mxChar *units, std::size_t n) {
  char name[quoted_chars + 1] = {0};
  std::size_t k = 0, length = 0;
  for (; k < n && length < quoted_chars; k++)
    if (const char c = name_char(units[k])) name[length++] = c;
  while (k < n && name_char(units[k]) == 0) k++;
  const math_function *fn = k == n ? find_math_function(name) : nullptr;
  if (!fn)
    refuse_formatted("'%s%s' is not a function of quorvmath; help quorvmath lists them", name,
                     k < n ? "..." : "");
  return fn;
}

// The function F names, after refusing anything else.
const math_function *read_function(const mxArray *input) {
  const mxChar *units = mxIsChar(input) ? mxGetChars(input) : nullptr;
  if (!units || mxGetNumberOfDimensions(input) != 2 || mxGetM(input) != 1 || mxGetN(input) == 0) {
    refuse("F must be the name of a function as a char row; help quorvmath lists them");
    return nullptr;
  }
  return find_named(units, mxGetN(input));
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

// Operand NAME, a number a row, no wider than the function's own bound
// (at most the arithmetic's for exact values formed in full): a function
// worked out by series reads every bit of its argument at the result's
// precision.
bool read_argument(const mxArray *input, const char *name, bool columns, int mant_length,
                   const math_function &fn, operand *x) {
  if (!read_operand(input, name, columns, mant_length, any_length, x)) return false;
  if (static_cast<std::int64_t>(x->cols) * mant_length <= fn.max_bits) return true;
  return refuse_formatted("%s must have at most %lld columns at this mant_length "
                          "(mant_length*columns at most %lld for %s)",
                          name, static_cast<long long>(fn.max_bits / mant_length),
                          static_cast<long long>(fn.max_bits), fn.name);
}

// K: a full real double array of whole numbers (or infinities or NaN),
// one, or one for each of the rows.
bool read_whole(const mxArray *input, std::size_t rows, math_call *call) {
  input_view view;
  if (!is_full_real(input, &view))
    return refuse("K must be a full real double array of whole numbers");
  const std::size_t n = mxGetM(input) * mxGetN(input);
  for (std::size_t j = 0; j < n; j++)
    if (view.data[j] != std::floor(view.data[j]) && !std::isnan(view.data[j]))
      return refuse("K must be a full real double array of whole numbers");
  if (n != 1 && n != rows) return refuse("K must have one element, or one for each row of X");
  call->k = view.data;
  call->k_count = n;
  return true;
}

// The operands after F and before the settings, read into call; *rows
// the result's.
bool read_operands(const mxArray *prhs[], bool columns, int mant_length, math_call *call,
                   std::size_t *rows) {
  const math_function &fn = *call->fn;
  if (fn.kind == math_constant) return true;
  const operand_names n = names_of(fn);
  if (!read_argument(prhs[1], n.first, columns, mant_length, fn, &call->x)) return false;
  *rows = call->x.rows;
  if (fn.kind == math_integer) return read_whole(prhs[2], *rows, call);
  return fn.kind != math_binary ||
         (read_argument(prhs[2], n.second, columns, mant_length, fn, &call->y) &&
          result_row_count(call->x, call->y, rows, n.first, n.second));
}

// frexp's E, rows-by-1: output 2, or scratch where there is no slot for it.
double *make_e(mxArray *plhs[], bool scratch, std::size_t rows) {
  if (scratch) return static_cast<double *>(mxCalloc(rows, sizeof(double)));
  plhs[1] = mxCreateDoubleMatrix(static_cast<mwSize>(rows), 1, mxREAL);
  return mxGetPr(plhs[1]);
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
  const int most_outputs = kind == math_split ? 2 : 1;
  if (nrhs != given + 1 || nlhs > most_outputs || (columns && kind == math_constant))
    return static_cast<void>(refuse_form(*call.fn));
  const mxArray **settings = prhs + given - 1;
  int mant_length, elem_count;
  std::size_t rows = 1;
  if (!read_mant_length(settings[0], "mant_length", &mant_length) ||
      !read_function_elem_count(settings[1], *call.fn, mant_length, &elem_count) ||
      !read_operands(prhs, columns, mant_length, &call, &rows))
    return;
  // The outputs first: once the work has begun, no host call may end the
  // call.
  const result_rows r = make_result(plhs, rows, mant_length, elem_count);
  const bool scratch_e = kind == math_split && nlhs < 2;
  if (kind == math_split) call.e = make_e(plhs, scratch_e, rows);
  const conversion done = math_rows(call, r);
  if (scratch_e) mxFree(call.e);
  if (done == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}
