// The bodies of the decimal conversion functions, each the whole of its
// plug-in's mexFunction (src/entry.cpp); the tests call them directly.
#ifndef QUORVSUM_DECIMAL_GATEWAY_H
#define QUORVSUM_DECIMAL_GATEWAY_H

#include "gateway/shared/mex_api.h"

// s = quorv2str(q, mant_length) or quorv2str(q, mant_length, digits).
void quorv2str_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
// q = str2quorv(s, mant_length, elem_count).
void str2quorv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
