// Inputs of the decimal conversions beside their counts
// (gateway/shared/settings.h). The reader that refuses its input ends the
// call through mexErrMsgTxt with the message given, and returns false
// then, for hosts whose error call returns.
#ifndef QUORVSUM_DECIMAL_SETTINGS_H
#define QUORVSUM_DECIMAL_SETTINGS_H

#include "gateway/shared/mex_api.h"

// The Quorvin numbers of a full real double array of two dimensions: a
// non-empty vector (1-by-n or n-by-1) is one number of n segments; an
// M-by-n matrix, M != 1 and n > 1, holds one number a row (many is set),
// M = 0 none. Refused with message otherwise.
struct numbers {
  const double *data;  // column-major, rows by n
  size_t rows, n;
  bool many;
};
bool read_numbers(const mxArray *input, const char *message, numbers *out);

// The note of a refused elem_count, " (mant_length*elem_count at most
// MOST)". It holds only a limit, so it is written once a process rather
// than each call.
const char *elem_count_note();

#endif
