// The number type's kernel, the whole of quorvpacked's mexFunction
// (src/entry.cpp); the tests call it directly.
#ifndef QUORVSUM_PACKED_GATEWAY_H
#define QUORVSUM_PACKED_GATEWAY_H

#include "gateway/shared/mex_api.h"

void quorvpacked_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
