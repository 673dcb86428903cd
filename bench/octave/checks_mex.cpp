// quorvsum's argument checks alone, in Octave: the same reading of the
// settings and the same questions about the operands, then the 1-by-10
// zeros of the empty MEX file. Set between that and quorvsum, it splits a
// call into what asking Octave about the inputs costs and what the
// arithmetic with its buffers costs.
#include "gateway/quorvsum_gateway.h"

void mexFunction(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  int mant_length = 22, elem_count = 5;
  if (nrhs >= 3) mant_length = read_setting(prhs[2], 3);
  if (nrhs >= 4) elem_count = read_setting(prhs[3], 4);
  operand_data data;
  if (check_operands(prhs[0], prhs[1], elem_count, &data)) (void)check_mant_length(mant_length);
  plhs[0] = mxCreateDoubleMatrix(1, 10, mxREAL);
}
