// The str2quorv plug-in's entry.
#include "gateway/decimal/decimal_gateway.h"

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  str2quorv_function(nlhs, plhs, nrhs, prhs);
}
