// q = str2quorv(s, mant_length, elem_count): the Quorvin number nearest to
// the decimal number in s; for a cell of texts, one number a row.
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "gateway/decimal/decimal_gateway.h"
#include "gateway/decimal/decimal_settings.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"

static const char usage[] = "Usage: q = str2quorv(s, mant_length, elem_count)";

static bool is_char_row(const mxArray *input) {
  return mxIsChar(input) && mxGetNumberOfDimensions(input) == 2 && mxGetM(input) <= 1;
}

// Whether s is a char row, after the error when it is not.
static bool check_text(const mxArray *input) {
  return is_char_row(input) || refuse("s must be a char row vector");
}

static size_t element_count(const mxArray *input) { return mxGetM(input) * mxGetN(input); }

// Whether every element of the cell is a char row, after the error naming
// the first that is not (a missing element is none).
static bool check_texts(const mxArray *cells) {
  for (size_t k = 0; k < element_count(cells); k++) {
    const mxArray *element = mxGetCell(cells, static_cast<mwIndex>(k));
    if (!element || !is_char_row(element))
      return refuse_formatted("C{%lld} must be a char row vector", static_cast<long long>(k) + 1);
  }
  return true;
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
// shown as \0, and "..." when more follow, then where it is (" in C{3}",
// or nothing for s).
static void refuse_text(const mxArray *input, const char *where) {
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
  refuse_formatted("'%s%s'%s is not a decimal number", quote, i < count ? "..." : "", where);
}

// Whether text, input's as mxArrayToString gave it, is a number, read into
// *number (which points into text). A number is ASCII, one byte a
// character: a shorter text held a NUL, a longer one other characters, and
// neither is a number.
static bool parsed(const mxArray *input, const char *text, decimal_text *number) {
  const size_t length = std::strlen(text);
  return length == element_count(input) && parse_decimal(text, length, number);
}

static void free_texts(char **texts, size_t count) {
  for (size_t k = 0; k < count; k++) mxFree(texts[k]);
  mxFree(texts);
}

// Output 1 as the numbers of the cell's texts, one a row. Every text is
// read before the output is made: once the work has begun, no host call
// may end the call.
static void convert_texts(mxArray *plhs[], const mxArray *cells, int mant_length, int elem_count) {
  const size_t count = element_count(cells);
  char **texts = static_cast<char **>(mxCalloc(count, sizeof(char *)));
  decimal_text *numbers = static_cast<decimal_text *>(mxCalloc(count, sizeof(decimal_text)));
  for (size_t k = 0; k < count; k++) {
    const mxArray *element = mxGetCell(cells, static_cast<mwIndex>(k));
    texts[k] = mxArrayToString(element);
    if (parsed(element, texts[k], &numbers[k])) continue;
    char where[40];
    std::snprintf(where, sizeof where, " in C{%lld}", static_cast<long long>(k) + 1);
    free_texts(texts, k + 1);
    mxFree(numbers);
    return refuse_text(element, where);
  }
  mxArray *out = mxCreateDoubleMatrix(static_cast<mwSize>(count), elem_count, mxREAL);
  double *row = static_cast<double *>(mxCalloc(static_cast<size_t>(elem_count), sizeof(double)));
  double *q = mxGetPr(out);
  conversion done = converted;
  for (size_t k = 0; k < count && done == converted; k++) {
    done = nearest_quorvin(numbers[k], mant_length, elem_count, row);
    for (size_t j = 0; j < static_cast<size_t>(elem_count) && done == converted; j++)
      q[k + j * count] = row[j];
  }
  mxFree(row);
  mxFree(numbers);
  free_texts(texts, count);
  if (done == out_of_memory) return mexErrMsgTxt(out_of_memory_message);
  plhs[0] = out;
}

void str2quorv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(usage);
  int mant_length, elem_count;
  const bool many = mxIsCell(prhs[0]);
  if (many ? !check_texts(prhs[0]) : !check_text(prhs[0])) return;
  if (!read_count(prhs[1], "mant_length", max_chunk_bits, "", &mant_length)) return;
  // The longest number that mant_length allows.
  if (!read_count(prhs[2], "elem_count", max_number_bits / mant_length, elem_count_note(),
                  &elem_count))
    return;
  if (many) return convert_texts(plhs, prhs[0], mant_length, elem_count);
  char *text = mxArrayToString(prhs[0]);
  decimal_text number;
  if (!parsed(prhs[0], text, &number)) {
    mxFree(text);
    return refuse_text(prhs[0], "");
  }
  // The output first: once the work has begun, no host call may end the call.
  mxArray *out = mxCreateDoubleMatrix(1, elem_count, mxREAL);
  const conversion done = nearest_quorvin(number, mant_length, elem_count, mxGetPr(out));
  mxFree(text);
  if (done == out_of_memory) return mexErrMsgTxt(out_of_memory_message);
  plhs[0] = out;
}
