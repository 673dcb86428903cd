// The host's floor in Octave: a MEX file with quorvsum's entry that does
// nothing but return what the default call returns, a 1-by-10 zero matrix.
#include <mex.h>

void mexFunction(int, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleMatrix(1, 10, mxREAL);
}
