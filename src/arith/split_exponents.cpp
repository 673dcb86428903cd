#include <cmath>

#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/block_size.h"

int *split_exponents(const double *segments, int count, int level) {
  int *exponents = static_cast<int *>(zeroed_block(count, sizeof(int)));
  for (int i = 0; i < count; i++) {
    split_double(segments[i], &exponents[i]);
    if (level > 0) mexPrintf("exp(%d):  %d\n", i, exponents[i]);
  }
  return exponents;
}
