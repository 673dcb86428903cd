// s = quorv2str(q, mant_length [, digits]): the decimal value of a Quorvin
// number, exact or rounded to digits significant digits.
#include <cstdio>

#include "decimal/decimal.h"
#include "gateway/decimal_gateway.h"
#include "gateway/decimal_settings.h"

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

void quorv2str_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs < 2 || nrhs > 3) return mexErrMsgTxt(usage);
  const double *q;
  size_t n;
  int mant_length, digits = 0;
  if (!read_vector(prhs[0], "q must be a non-empty full real double vector", &q, &n))
    return;
  if (!read_whole(prhs[1], 1, 1073741823,
                  "mant_length must be a whole number from 1 to 1073741823",
                  &mant_length))
    return;
  if (nrhs == 3 && !read_whole(prhs[2], 1, max_digits,
                               "digits must be a whole number from 1 to 1000000",
                               &digits))
    return;

  term *terms;
  size_t count;
  const value_kind kind = make_terms(q, n, mant_length, &terms, &count);
  if (kind != value_finite) {
    plhs[0] = mxCreateString(non_finite_text(kind));
    return;
  }
  long long length = 0;
  char *text = digits ? rounded_text(terms, count, digits) : exact_text(terms, count, &length);
  mxFree(terms);
  if (!text) {
    static char message[160];
    snprintf(message, sizeof message,
             "The exact value has at least %lld characters, more than 1000000; pass "
             "digits for a rounded form",
             length);
    return mexErrMsgTxt(message);
  }
  set_text(plhs, text);
}
