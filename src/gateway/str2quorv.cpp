// q = str2quorv(s, mant_length, elem_count): the Quorvin number nearest to
// the decimal number in s.
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "gateway/decimal_gateway.h"
#include "gateway/decimal_settings.h"
#include "gateway/gateway.h"

static const char usage[] = "Usage: q = str2quorv(s, mant_length, elem_count)";

// Whether s is a char row, after the error when it is not.
static bool check_text(const mxArray *input) {
  if (mxIsChar(input) && mxGetNumberOfDimensions(input) == 2 && mxGetM(input) <= 1) return true;
  return refuse("s must be a char row vector");
}

// Bytes of the first max_chars characters of UTF-8 text.
static size_t quoted_bytes(const char *text, size_t length, size_t max_chars) {
  size_t bytes = 0;
  for (size_t chars = 0; bytes < length; bytes++) {
    const bool starts_char = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
    if (starts_char && chars++ == max_chars) break;
  }
  return bytes;
}

// The refusal of text that is no number, quoting at most 40 characters;
// the text's block is released first.
static void refuse_text(char *text, size_t length) {
  static char message[256];
  const size_t quoted = quoted_bytes(text, length, 40);
  snprintf(message, sizeof message, "'%.*s%s' is not a decimal number",
           static_cast<int>(quoted), text, quoted < length ? "..." : "");
  mxFree(text);
  mexErrMsgTxt(message);
}

void str2quorv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(usage);
  int mant_length, elem_count;
  if (!check_text(prhs[0])) return;
  if (!read_whole(prhs[1], 1, 53, "mant_length must be a whole number from 1 to 53",
                  &mant_length))
    return;
  if (!read_whole(prhs[2], 1, 1000000,
                  "elem_count must be a whole number from 1 to 1000000", &elem_count))
    return;
  char *text = mxArrayToString(prhs[0]);
  const size_t length = std::strlen(text);
  decimal_text number;
  // A number is ASCII, one byte a character: a shorter text held a NUL,
  // a longer one other characters, and neither is a number.
  const size_t characters = mxGetM(prhs[0]) * mxGetN(prhs[0]);
  if (length != characters || !parse_decimal(text, length, &number))
    return refuse_text(text, length);
  mxArray *out = mxCreateDoubleMatrix(1, elem_count, mxREAL);
  nearest_quorvin(number, mant_length, elem_count, mxGetPr(out));
  mxFree(text);
  plhs[0] = out;
}
