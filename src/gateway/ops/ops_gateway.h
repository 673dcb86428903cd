// The bodies of the arithmetic functions, each the whole of its plug-in's
// mexFunction (src/entry.cpp); the tests call them directly.
#ifndef QUORVSUM_OPS_GATEWAY_H
#define QUORVSUM_OPS_GATEWAY_H

#include "gateway/shared/mex_api.h"

void quorvround_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvadd_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvsub_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvmul_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvdiv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvsqrt_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
void quorvcmp_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
