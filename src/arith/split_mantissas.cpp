#include <cmath>

#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/block_size.h"

double *split_mantissas(const double *segments, int count, int level) {
  double *mantissas = static_cast<double *>(zeroed_block(count, sizeof(double)));
  // frexp insists on somewhere to put the exponent, which is not wanted here.
  int *scratch = static_cast<int *>(mxCalloc(1, sizeof(int)));
  for (int i = 0; i < count; i++) {
    mantissas[i] = split_double(segments[i], scratch);
    if (level > 0) mexPrintf("man(%d):  %.20f\n", i, mantissas[i]);
  }
  mxFree(scratch);
  return mantissas;
}
