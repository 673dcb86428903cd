// Inputs of the decimal conversions. Each reader that refuses its input
// ends the call through mexErrMsgTxt with the message given, and returns
// false then, for hosts whose error call returns.
#ifndef QUORVSUM_DECIMAL_SETTINGS_H
#define QUORVSUM_DECIMAL_SETTINGS_H

#include "gateway/mex_api.h"

// A whole number from lo to hi: the first element of a non-empty full real
// double array.
bool read_whole(const mxArray *input, double lo, double hi, const char *message, int *value);

// A non-empty full real double vector (1-by-n or n-by-1).
bool read_vector(const mxArray *input, const char *message, const double **data, size_t *n);

#endif
