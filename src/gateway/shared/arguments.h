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

#endif
