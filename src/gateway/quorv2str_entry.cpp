// The quorv2str plug-in's entry.
#include "gateway/decimal/decimal_gateway.h"

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  quorv2str_function(nlhs, plhs, nrhs, prhs);
}
