#include "arith/sum.h"
#include "arith/split_double.h"
#include "gateway/shared/block_size.h"

double *split_mantissas(const double *segments, int count) {
  double *mantissas = static_cast<double *>(zeroed_block(count, sizeof(double)));
  // split_double gives the exponent too, which is not wanted here: it goes
  // to a one-int cell, released once the mantissas are made.
  int *scratch = static_cast<int *>(mxCalloc(1, sizeof(int)));
  for (int i = 0; i < count; i++) mantissas[i] = split_double(segments[i], scratch);
  mxFree(scratch);
  return mantissas;
}
