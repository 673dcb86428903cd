#include "arith/ieee_tests.h"
#include "gateway/shared/block_size.h"
#include "trace/picture.h"

// Doubling and subtracting is exact, so the bits come out as they stand in
// the mantissa; an infinite or NaN mantissa never shrinks, and gives a row
// of whatever its first comparison gives.
static void fill_row(unsigned char *row, double m, int first, int row_bits) {
  double a = m < 0 ? m * -1.0 : m * 1.0;
  for (int j = first; j < row_bits; j++) {
    a = 2.0 * a;
    if (at_least_or_unordered(a, 1.0)) {
      row[j] = 1;
      a = a - 1.0;
    } else {
      row[j] = 0;
    }
  }
}

unsigned char *bit_matrix(const double *mantissas, const int *exponents, int count,
                          int row_bits) {
  const size_t width = row_bits > 0 ? static_cast<size_t>(row_bits) : 0;
  const size_t rows = count > 0 ? static_cast<size_t>(count) : 0;
  // Every offset below lies inside the block, so none of them wraps once
  // the block's own size has been had.
  unsigned char *bits = static_cast<unsigned char *>(zeroed_block(size_product(rows, width), 1));
  for (int i = 0; i < count; i++) {
    // Exponents of doubles lie within a few thousand: no overflow.
    const int gap = exponents[0] - exponents[i];
    fill_row(bits + size_product(i, width), mantissas[i], gap > 0 ? gap : 0, row_bits);
  }
  return bits;
}
