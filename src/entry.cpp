// Every plug-in's entry, compiled once for each function with QV_ENTRY set
// to the gateway function of its row in src/functions.txt: the host calls
// mexFunction, which hands the call on unchanged.
#include "gateway/shared/mex_api.h"

#ifndef QV_ENTRY
#error "QV_ENTRY must name the function's gateway (src/functions.txt)"
#endif

void QV_ENTRY(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  QV_ENTRY(nlhs, plhs, nrhs, prhs);
}
