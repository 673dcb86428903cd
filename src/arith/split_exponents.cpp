/*
 * Runs split_double over the segments and keeps only the exponents.
 */
#include "arith/sum.h"
#include "arith/split_double.h"
#include "gateway/shared/block_size.h"

int *split_exponents(const double *segments, int count) {
  int *exponents = static_cast<int *>(zeroed_block(count, sizeof(int)));
  // The returned mantissa is dropped; 8.0, being 0.5 * 2^4, stores 4.
  for (int i = 0; i < count; i++) split_double(segments[i], &exponents[i]);
  return exponents;
}
