// Inputs of the decimal conversions. Each reader that refuses its input
// ends the call through mexErrMsgTxt with the message given, and returns
// false then, for hosts whose error call returns.
#ifndef QUORVSUM_DECIMAL_SETTINGS_H
#define QUORVSUM_DECIMAL_SETTINGS_H

#include "gateway/shared/mex_api.h"

// A whole number from 1 to most: the first element of a non-empty full
// real double array. Refused with "NAME must be a whole number from 1 to
// MOST" and the note after it, worked out only for a refusal.
bool read_count(const mxArray *input, const char *name, int most, const char *note, int *value);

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

#endif
