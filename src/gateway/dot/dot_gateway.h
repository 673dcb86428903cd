// The body of quorvdot, the whole of its plug-in's mexFunction
// (src/entry.cpp); the tests call it directly.
#ifndef QUORVSUM_DOT_GATEWAY_H
#define QUORVSUM_DOT_GATEWAY_H

#include "gateway/shared/mex_api.h"

void quorvdot_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
