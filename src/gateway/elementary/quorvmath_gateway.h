// The body of quorvmath's plug-in (src/entry.cpp); the tests call it
// directly.
#ifndef QUORVSUM_QUORVMATH_GATEWAY_H
#define QUORVSUM_QUORVMATH_GATEWAY_H

#include "gateway/shared/mex_api.h"

void quorvmath_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
