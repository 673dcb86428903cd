// Reading the arithmetic functions' operands and settings.
#include <cstdio>
#include <cstring>

#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/block_size.h"
#include "gateway/shared/limits.h"
#include "gateway/shared/settings.h"

// Turns a call's raw inputs into checked settings and operands, and makes the output they lead to.
// The option is taken off first, since that shortens the count callers test and decides whether a
// column vector is accepted. mant_length follows, because it bounds elem_count and, under
// exact_length, an operand's columns. Callers stop at the first false, so make_result runs only
// once the checks have passed.
bool take_column_option(int *nrhs, const mxArray *prhs[]) {
  if (*nrhs == 0 || !mxIsChar(prhs[*nrhs - 1])) return false;
  const mxArray *last = prhs[*nrhs - 1];
  const mxChar *units = mxGetChars(last);
  static const char name[] = "column";
  // sizeof counts the terminating zero, so n is 6; the match is exact and case-sensitive.
  const size_t n = sizeof name - 1;
  if (!units || mxGetM(last) != 1 || mxGetN(last) != n) return false;
  for (size_t i = 0; i < n; i++)
    if (units[i] != static_cast<mxChar>(name[i])) return false;
  (*nrhs)--;
  return true;
}

// Whether the operand's columns fit its length rule, after the refusal.
static bool check_columns(const char *name, size_t cols, std::int64_t mant_length,
                          operand_length length) {
  if (cols > static_cast<size_t>(max_segments))
    return refuse_formatted("%s must have at most %d columns", name, static_cast<int>(max_segments));
  // Dividing the bound avoids a product that could overflow, and rounding down loses nothing
  // because cols is whole. mant_length must not be zero here.
  if (length == exact_length &&
      static_cast<std::int64_t>(cols) > static_cast<std::int64_t>(max_number_bits) / mant_length)
    return refuse_formatted("%s must have at most %d columns at this mant_length "
                            "(mant_length*columns at most %d)",
                            name, static_cast<int>(max_number_bits / mant_length),
                            static_cast<int>(max_number_bits));
  return true;
}

bool read_operand(const mxArray *input, const char *name, bool columns, std::int64_t mant_length,
                  operand_length length, operand *out) {
  const input_view view = view_of(input);
  if (!view.is_double || view.is_sparse || mxIsComplex(input) ||
      mxGetNumberOfDimensions(input) != 2)
    return refuse_formatted("%s must be a full real double matrix, one number a row", name);
  // These fields are filled before the shape checks, so out is meaningful only when the result is
  // true.
  out->rows = mxGetM(input);
  out->cols = mxGetN(input);
  out->data = view.data;
  out->mant_length = mant_length;
  // A 5-by-1 input is refused without the option, while a 1-by-1 input passes either way.
  if (out->rows > 1 && out->cols == 1 && !columns)
    return refuse_formatted("%s is a column vector: pass one number as a row (%s.'), or "
                            "one-segment numbers with the option 'column'",
                            name, name);
  // A 3-by-0 input is refused, but 0-by-0 passes as an operand of no numbers.
  if (out->rows > 0 && out->cols == 0)
    return refuse_formatted("%s must have at least one column", name);
  return check_columns(name, out->cols, mant_length, length);
}

bool result_row_count(const operand &a, const operand &b, std::size_t *rows, const char *a_name,
                      const char *b_name) {
  // Rows 5 and 1 give 5; rows 1 and 0 give 0, so a single row against an empty operand yields an
  // empty result.
  if (a.rows == b.rows || b.rows == 1) *rows = a.rows;
  else if (a.rows == 1) *rows = b.rows;
  else
    return refuse_formatted("%s and %s must have the same number of rows, "
                            "or one of them a single row",
                            a_name, b_name);
  return true;
}

bool read_mant_length(const mxArray *input, const char *name, int *mant_length) {
  return read_count(input, name, max_chunk_bits, "", mant_length);
}

bool read_elem_count(const mxArray *input, int mant_length, int *elem_count) {
  char note[48];
  std::snprintf(note, sizeof note, " (mant_length*elem_count at most %d)",
                static_cast<int>(max_number_bits));
  // The bound shrinks as mant_length grows, so mant_length must already have passed
  // read_mant_length, which also keeps the divisor from being zero.
  return read_count(input, "elem_count", max_number_bits / mant_length, note, elem_count);
}

bool read_exact_call(const mxArray *prhs[], bool columns, operand *a, int *mant_length,
                     int *elem_count) {
  // The short-circuit matters: *mant_length is used only after its own read has succeeded.
  return read_mant_length(prhs[1], "mant_length", mant_length) &&
         read_elem_count(prhs[2], *mant_length, elem_count) &&
         read_operand(prhs[0], "A", columns, *mant_length, exact_length, a);
}

result_rows make_result(mxArray *plhs[], std::size_t rows, int mant_length, int elem_count) {
  plhs[0] = mxCreateDoubleMatrix(static_cast<mwSize>(rows), elem_count, mxREAL);
  // The data pointer still belongs to plhs[0], so work done through it lands in the output without
  // a copy.
  return {mxGetPr(plhs[0]), rows, mant_length, elem_count};
}
