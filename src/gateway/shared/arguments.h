// What every function's gateway asks of its inputs, and how it refuses one.
#ifndef QUORVSUM_ARGUMENTS_H
#define QUORVSUM_ARGUMENTS_H

#include "gateway/shared/mex_api.h"

// What the checks ask of an input, each once: whether it is double and
// whether sparse, and a full double array's data (null for any other),
// asked before anything asks for its dimensions (see arguments.cpp).
struct input_view {
  bool is_double, is_sparse;
  const double *data;
};
input_view view_of(const mxArray *input);

// Ends the call through mexErrMsgTxt with message, and returns false for
// the check that called it, for hosts whose error call returns.
bool refuse(const char *message);

// The error of a call that ran out of memory, in MATLAB's words.
static const char out_of_memory_message[] = "Out of memory. Type HELP MEMORY for your options.";

#if defined(__GNUC__)
#define QV_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define QV_PRINTF_FORMAT
#endif

// The same with the message written by printf's format from the values
// given, into a block of its own that outlives the call: the error call
// may not return, so nothing may be left to free.
bool refuse_formatted(const char *format, ...) QV_PRINTF_FORMAT;

#endif
