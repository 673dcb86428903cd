// s = quorv2str(q, mant_length [, digits]): the decimal value of a Quorvin
// number, exact or rounded to digits significant digits; for a matrix q,
// one number a row, a cell column of their texts.
#include <cstdio>

#include "decimal/decimal.h"
#include "gateway/decimal/decimal_gateway.h"
#include "gateway/decimal/decimal_settings.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"
#include "gateway/shared/limits.h"

static const char usage[] =
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)";

// The text of a value with non-finite segments.
static const char *non_finite_text(value_kind kind) {
  if (kind == value_inf) return "Inf";
  if (kind == value_minus_inf) return "-Inf";
  return "NaN";
}

// The refusal of numbers longer than the conversions take: a vector's
// elements, a matrix's columns.
static void refuse_length(bool many) {
  refuse_formatted("q must have at most %d %s", static_cast<int>(max_segments),
                   many ? "columns" : "elements");
}

// The note of a refused digits for a matrix (many) or a vector. It holds
// only limits, so it is written once a process rather than each call.
static const char *digits_note(bool many) {
  static char notes[2][80];
  static const bool written = [] {
    for (int k = 0; k < 2; k++)
      std::snprintf(notes[k], sizeof notes[k], " (digits*%s at most %d beyond %d %s)",
                    k ? "size(q,2)" : "numel(q)", static_cast<int>(max_digit_work),
                    static_cast<int>(free_segments), k ? "columns" : "elements");
    return true;
  }();
  (void)written;
  return notes[many ? 1 : 0];
}

// digits, the third input, within what numbers of n segments allow.
static bool read_digits(const mxArray *input, const numbers &q, int *digits) {
  const size_t by_length = static_cast<size_t>(max_digit_work) / q.n;
  const int most = q.n <= static_cast<size_t>(free_segments) || by_length >= max_digits
                       ? static_cast<int>(max_digits)
                       : static_cast<int>(by_length);
  return read_count(input, "digits", most, digits_note(q.many), digits);
}

// The error of a conversion that did not end in a text; row (from 1) names
// the row of a matrix, 0 a vector.
static void refuse_conversion(conversion done, long long length, long long row) {
  if (done == out_of_memory) return mexErrMsgTxt(out_of_memory_message);
  char of_row[40] = "";
  if (row) std::snprintf(of_row, sizeof of_row, " of row %lld", row);
  refuse_formatted(
      "The exact value%s has at least %lld characters, more than %d; pass digits for a rounded "
      "form",
      of_row, length, static_cast<int>(max_text));
}

// The rounded text of q from its leading segments, where they decide it,
// into the block *block of the call; false, with no block, where they do
// not. *done is the conversion's outcome.
static bool leading_text(const double *q, size_t n, int mant_length, int digits, char **block,
                         conversion *done) {
  char *out = static_cast<char *>(mxCalloc(rounded_text_room(digits), 1));
  bool decided;
  *done = leading_rounded_text(q, n, mant_length, digits, out, &decided);
  if (*done == converted && decided) {
    *block = out;
    return true;
  }
  mxFree(out);
  return *done != converted;
}

// The text of the number q of n segments: at *text, a constant for a
// non-finite value (*block null) or else the block *block of the call,
// which the caller frees. A conversion that fails leaves no block. *terms
// has room for n terms, or is null until the first number that needs them
// takes a block for them, which the caller frees too.
static conversion number_text(const double *q, size_t n, int mant_length, int digits,
                              term **terms, const char **text, char **block, long long *length) {
  size_t count;
  *block = nullptr;
  conversion lead;
  if (digits && leading_text(q, n, mant_length, digits, block, &lead)) {
    *text = *block;
    return lead;
  }
  if (!*terms) *terms = static_cast<term *>(mxCalloc(n, sizeof(term)));
  const value_kind kind = make_terms(q, n, mant_length, *terms, &count);
  if (kind != value_finite) {
    *text = non_finite_text(kind);
    return converted;
  }
  const size_t room = digits ? rounded_text_room(digits) : exact_text_room(*terms, count);
  char *out = static_cast<char *>(mxCalloc(room, 1));
  const conversion done = digits ? rounded_text(*terms, count, digits, out)
                                 : exact_text(*terms, count, out, room, length);
  if (done != converted) {
    mxFree(out);
    return done;
  }
  *text = *block = out;
  return converted;
}

// Output 1 as the text of the one number q.
static void convert_number(mxArray *plhs[], const numbers &q, int mant_length, int digits) {
  // Each block is taken before the work that needs it: no host call may
  // end the call while that work runs.
  term *terms = nullptr;
  const char *text;
  char *block;
  long long length = 0;
  const conversion done = number_text(q.data, q.n, mant_length, digits, &terms, &text, &block, &length);
  if (terms) mxFree(terms);
  if (done != converted) return refuse_conversion(done, length, 0);
  plhs[0] = mxCreateString(text);
  mxFree(block);
}

// Output 1 as a rows-by-1 cell of the rows' texts. Each text becomes its
// element as soon as it is made; a conversion that fails frees the blocks,
// and the host the cell with the texts in it, which is no output.
static void convert_rows(mxArray *plhs[], const numbers &q, int mant_length, int digits) {
  mxArray *out = mxCreateCellMatrix(static_cast<mwSize>(q.rows), 1);
  double *row = static_cast<double *>(mxCalloc(q.n, sizeof(double)));
  term *terms = static_cast<term *>(mxCalloc(q.n, sizeof(term)));
  for (size_t i = 0; i < q.rows; i++) {
    for (size_t k = 0; k < q.n; k++) row[k] = q.data[i + k * q.rows];
    const char *text;
    char *block;
    long long length = 0;
    const conversion done = number_text(row, q.n, mant_length, digits, &terms, &text, &block, &length);
    if (done != converted) {
      mxFree(terms);
      mxFree(row);
      return refuse_conversion(done, length, static_cast<long long>(i) + 1);
    }
    mxSetCell(out, static_cast<mwIndex>(i), mxCreateString(text));
    mxFree(block);
  }
  mxFree(terms);
  mxFree(row);
  plhs[0] = out;
}

void quorv2str_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs < 2 || nrhs > 3) return mexErrMsgTxt(usage);
  numbers q;
  int mant_length, digits = 0;
  if (!read_numbers(prhs[0], "q must be a non-empty full real double vector", &q)) return;
  if (q.n > static_cast<size_t>(max_segments)) return refuse_length(q.many);
  if (!read_count(prhs[1], "mant_length", max_mant_length, "", &mant_length)) return;
  if (nrhs == 3 && !read_digits(prhs[2], q, &digits)) return;
  if (q.many) return convert_rows(plhs, q, mant_length, digits);
  convert_number(plhs, q, mant_length, digits);
}
