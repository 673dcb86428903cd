// q = str2quorv(s, mant_length, elem_count): the Quorvin number nearest to
// the decimal number in s.
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "gateway/decimal_gateway.h"
#include "gateway/decimal_settings.h"
#include "gateway/shared/arguments.h"

static const char usage[] = "Usage: q = str2quorv(s, mant_length, elem_count)";

// Whether s is a char row, after the error when it is not.
static bool check_text(const mxArray *input) {
  if (mxIsChar(input) && mxGetNumberOfDimensions(input) == 2 && mxGetM(input) <= 1) return true;
  return refuse("s must be a char row vector");
}

// Code point c as UTF-8 at out; the bytes written.
static int put_utf8(unsigned c, char *out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  int n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (int k = n - 1; k > 0; k--, c >>= 6) out[k] = static_cast<char>(0x80 | (c & 0x3F));
  out[0] = static_cast<char>(lead[n] | c);
  return n;
}

// The character that starts at units[*i] (of count), moving past it: a
// UTF-16 code unit or surrogate pair where the host's chars are 16-bit (a
// lone surrogate reads as U+FFFD), else one byte of UTF-8 text, as it is.
static int take_char(const mxChar *units, size_t count, size_t *i, char *out) {
  const unsigned u = static_cast<unsigned>(units[(*i)++]);
  if (sizeof(mxChar) == 1) {
    out[0] = static_cast<char>(u);
    int n = 1;
    while (*i < count && (static_cast<unsigned>(units[*i]) & 0xC0) == 0x80 && n < 4)
      out[n++] = static_cast<char>(units[(*i)++]);
    return n;
  }
  if (u >= 0xD800 && u < 0xDC00 && *i < count) {
    const unsigned low = static_cast<unsigned>(units[*i]);
    if (low >= 0xDC00 && low < 0xE000) {
      (*i)++;
      return put_utf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out);
    }
  }
  return put_utf8(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u, out);
}

// The refusal of text that is no number: its first 40 characters, a NUL
// shown as \0, and "..." when more follow.
static void refuse_text(const mxArray *input) {
  char quote[40 * 4 + 1];
  const mxChar *units = mxGetChars(input);
  const size_t count = units ? mxGetM(input) * mxGetN(input) : 0;
  size_t i = 0, bytes = 0;
  for (int chars = 0; chars < 40 && i < count; chars++) {
    if (units[i] == 0) {
      i++;
      std::memcpy(quote + bytes, "\\0", 2);
      bytes += 2;
    } else {
      bytes += static_cast<size_t>(take_char(units, count, &i, quote + bytes));
    }
  }
  quote[bytes] = '\0';
  refuse_formatted("'%s%s' is not a decimal number", quote, i < count ? "..." : "");
}

void str2quorv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(usage);
  int mant_length, elem_count;
  if (!check_text(prhs[0])) return;
  if (!read_count(prhs[1], "mant_length", max_chunk_bits, "", &mant_length)) return;
  // The longest number that mant_length allows.
  char note[48];
  snprintf(note, sizeof note, " (mant_length*elem_count at most %d)",
           static_cast<int>(max_text_bits));
  if (!read_count(prhs[2], "elem_count", max_text_bits / mant_length, note, &elem_count)) return;
  char *text = mxArrayToString(prhs[0]);
  const size_t length = std::strlen(text);
  decimal_text number;
  // A number is ASCII, one byte a character: a shorter text held a NUL,
  // a longer one other characters, and neither is a number.
  const size_t characters = mxGetM(prhs[0]) * mxGetN(prhs[0]);
  if (length != characters || !parse_decimal(text, length, &number)) {
    mxFree(text);
    return refuse_text(prhs[0]);
  }
  // The output first: once the work has begun, no host call may end the call.
  mxArray *out = mxCreateDoubleMatrix(1, elem_count, mxREAL);
  const conversion done = nearest_quorvin(number, mant_length, elem_count, mxGetPr(out));
  mxFree(text);
  if (done == out_of_memory) return mexErrMsgTxt(out_of_memory_message);
  plhs[0] = out;
}
