// s = quorv2str(q, mant_length [, digits]): the decimal value of a Quorvin
// number, exact or rounded to digits significant digits.
#include <cstdio>

#include "decimal/decimal.h"
#include "gateway/decimal_gateway.h"
#include "gateway/decimal_settings.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/limits.h"

static const char usage[] =
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)";

// The text of a value with non-finite segments.
static const char *non_finite_text(value_kind kind) {
  if (kind == value_inf) return "Inf";
  if (kind == value_minus_inf) return "-Inf";
  return "NaN";
}

// Output 1 as the text, then the text's block released.
static void set_text(mxArray *plhs[], char *text) {
  plhs[0] = mxCreateString(text);
  mxFree(text);
}

// The refusal of a vector longer than the conversions take.
static void refuse_length() {
  refuse_formatted("q must have at most %d elements", static_cast<int>(max_segments));
}

// The error of a conversion that did not end in a text.
static void refuse_conversion(conversion done, long long length) {
  if (done == out_of_memory) return mexErrMsgTxt(out_of_memory_message);
  refuse_formatted(
      "The exact value has at least %lld characters, more than %d; pass digits for a rounded "
      "form",
      length, static_cast<int>(max_text));
}

void quorv2str_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs < 2 || nrhs > 3) return mexErrMsgTxt(usage);
  const double *q;
  size_t n;
  int mant_length, digits = 0;
  if (!read_vector(prhs[0], "q must be a non-empty full real double vector", &q, &n))
    return;
  if (n > static_cast<size_t>(max_segments)) return refuse_length();
  if (!read_count(prhs[1], "mant_length", max_mant_length, "", &mant_length)) return;
  // The most digits that a vector this long allows.
  const size_t by_length = static_cast<size_t>(max_digit_work) / n;
  const int most = n <= static_cast<size_t>(free_segments) || by_length >= max_digits
                       ? static_cast<int>(max_digits)
                       : static_cast<int>(by_length);
  char note[80];
  std::snprintf(note, sizeof note, " (digits*numel(q) at most %d beyond %d elements)",
                static_cast<int>(max_digit_work), static_cast<int>(free_segments));
  if (nrhs == 3 && !read_count(prhs[2], "digits", most, note, &digits)) return;

  // The blocks first: once the work has begun, no host call may end the call.
  term *terms = static_cast<term *>(mxCalloc(n, sizeof(term)));
  size_t count;
  const value_kind kind = make_terms(q, n, mant_length, terms, &count);
  if (kind != value_finite) {
    mxFree(terms);
    plhs[0] = mxCreateString(non_finite_text(kind));
    return;
  }
  const size_t room = digits ? rounded_text_room(digits) : exact_text_room(terms, count);
  char *text = static_cast<char *>(mxCalloc(room, 1));
  long long length = 0;
  const conversion done = digits ? rounded_text(terms, count, digits, text)
                                 : exact_text(terms, count, text, room, &length);
  mxFree(terms);
  if (done != converted) {
    mxFree(text);
    return refuse_conversion(done, length);
  }
  set_text(plhs, text);
}
