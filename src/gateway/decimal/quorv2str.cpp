// s = quorv2str(q, mant_length [, digits]): the decimal value of a Quorvin
// number, exact or rounded to digits significant digits; for a matrix q,
// one number a row, a cell column of their texts. The forms 'shortest' and
// 'fixed', places give the shortest decimal that reads back and a fixed
// count of decimals.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "gateway/decimal/decimal_gateway.h"
#include "gateway/decimal/decimal_settings.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"
#include "gateway/shared/limits.h"

static const char usage[] =
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)";

// The text asked for: the exact value, or digits, shortest (in the
// format of count segments, or of the number's own where count is 0) or
// fixed with count places.
enum form_kind { exact_form, digits_form, shortest_form, fixed_form };
struct text_form {
  form_kind kind;
  int count;
};

// Whether input is the char row word.
static bool is_word(const mxArray *input, const char *word) {
  if (!mxIsChar(input) || mxGetM(input) != 1 || mxGetN(input) != std::strlen(word)) return false;
  const mxChar *units = mxGetChars(input);
  for (size_t i = 0; units && word[i]; i++)
    if (units[i] != static_cast<mxChar>(word[i])) return false;
  return units != nullptr;
}

// The form of a call of nrhs inputs; false for none (a usage error).
static bool form_of(int nrhs, const mxArray *prhs[], text_form *form) {
  *form = text_form{nrhs == 2 ? exact_form : digits_form, 0};
  if (nrhs >= 3 && is_word(prhs[2], "shortest")) form->kind = shortest_form;
  else if (nrhs == 4 && is_word(prhs[2], "fixed")) form->kind = fixed_form;
  else if (nrhs == 4) return false;
  return true;
}

// places of the fixed form: a whole number from 0 to max_digits.
static bool read_places(const mxArray *input, int *places) {
  input_view view;
  const bool read = is_full_real(input, &view) && mxGetM(input) * mxGetN(input) > 0;
  const double x = read ? view.data[0] : -1;
  if (x >= 0 && x <= max_digits && x == std::floor(x)) {
    *places = static_cast<int>(x);
    return true;
  }
  return refuse_formatted("places must be a whole number from 0 to %d", static_cast<int>(max_digits));
}

// elem_count of the shortest form: numbers of at most max_number_bits
// bits, as str2quorv reads them.
static bool read_elem_count(const mxArray *input, int mant_length, int *elem_count) {
  const int most = mant_length < max_number_bits ? max_number_bits / mant_length : 1;
  return read_count(input, "elem_count", most, elem_count_note(), elem_count);
}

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

// The room a text of the form needs, for a finite value of n segments.
static size_t text_room(const term *terms, size_t count, size_t n, int mant_length,
                        text_form form) {
  switch (form.kind) {
    case digits_form: return rounded_text_room(form.count);
    case shortest_form:
      return shortest_text_room(static_cast<std::int64_t>(mant_length) *
                                static_cast<std::int64_t>(form.count ? form.count : n));
    case fixed_form: return fixed_text_room(terms, count, form.count);
    default: return exact_text_room(terms, count);
  }
}

// The text of the form of a finite value into out, which has text_room.
static conversion make_text(const term *terms, size_t count, size_t n, int mant_length,
                            text_form form, char *out, long long *length) {
  switch (form.kind) {
    case digits_form: return rounded_text(terms, count, form.count, out);
    case shortest_form:
      return shortest_text(terms, count, mant_length,
                           static_cast<std::int64_t>(form.count ? form.count : n), out, length);
    case fixed_form: return fixed_text(terms, count, form.count, out, length);
    default:
      return exact_text(terms, count, out, exact_text_room(terms, count), length);
  }
}

// The text of the number q of n segments: at *text, a constant for a
// non-finite value (*block null) or else the block *block of the call,
// which the caller frees. A conversion that fails leaves no block. *terms
// has room for n terms, or is null until the first number that needs them
// takes a block for them, which the caller frees too.
static conversion number_text(const double *q, size_t n, int mant_length, text_form form,
                              term **terms, const char **text, char **block, long long *length) {
  size_t count;
  *block = nullptr;
  conversion lead;
  const int digits = form.kind == digits_form ? form.count : 0;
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
  char *out = static_cast<char *>(mxCalloc(text_room(*terms, count, n, mant_length, form), 1));
  const conversion done = make_text(*terms, count, n, mant_length, form, out, length);
  if (done != converted) {
    mxFree(out);
    return done;
  }
  *text = *block = out;
  return converted;
}

// Output 1 as the text of the one number q.
static void convert_number(mxArray *plhs[], const numbers &q, int mant_length, text_form form) {
  // Each block is taken before the work that needs it: no host call may
  // end the call while that work runs.
  term *terms = nullptr;
  const char *text;
  char *block;
  long long length = 0;
  const conversion done = number_text(q.data, q.n, mant_length, form, &terms, &text, &block, &length);
  if (terms) mxFree(terms);
  if (done != converted) return refuse_conversion(done, length, 0);
  plhs[0] = mxCreateString(text);
  mxFree(block);
}

// Output 1 as a rows-by-1 cell of the rows' texts. Each text becomes its
// element as soon as it is made; a conversion that fails frees the blocks,
// and the host the cell with the texts in it, which is no output.
static void convert_rows(mxArray *plhs[], const numbers &q, int mant_length, text_form form) {
  mxArray *out = mxCreateCellMatrix(static_cast<mwSize>(q.rows), 1);
  double *row = static_cast<double *>(mxCalloc(q.n, sizeof(double)));
  term *terms = static_cast<term *>(mxCalloc(q.n, sizeof(term)));
  for (size_t i = 0; i < q.rows; i++) {
    for (size_t k = 0; k < q.n; k++) row[k] = q.data[i + k * q.rows];
    const char *text;
    char *block;
    long long length = 0;
    const conversion done = number_text(row, q.n, mant_length, form, &terms, &text, &block, &length);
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
  text_form form;
  if (nlhs > 1 || nrhs < 2 || nrhs > 4 || !form_of(nrhs, prhs, &form)) return mexErrMsgTxt(usage);
  numbers q;
  int mant_length;
  if (!read_numbers(prhs[0], "q must be a non-empty full real double vector", &q)) return;
  if (q.n > static_cast<size_t>(max_segments)) return refuse_length(q.many);
  if (!read_count(prhs[1], "mant_length", max_mant_length, "", &mant_length)) return;
  if (form.kind == digits_form && !read_digits(prhs[2], q, &form.count)) return;
  if (form.kind == fixed_form && !read_places(prhs[3], &form.count)) return;
  if (form.kind == shortest_form && nrhs == 4 && !read_elem_count(prhs[3], mant_length, &form.count))
    return;
  if (q.many) return convert_rows(plhs, q, mant_length, form);
  convert_number(plhs, q, mant_length, form);
}
