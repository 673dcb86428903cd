// The quorvdiv plug-in's entry.
#include "gateway/ops/ops_gateway.h"

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  quorvdiv_function(nlhs, plhs, nrhs, prhs);
}
