#include "arith/ieee_tests.h"
#include "gateway/mex_api.h"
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
  unsigned char *bits = static_cast<unsigned char *>(
      mxCalloc(static_cast<size_t>(count > 0 ? count : 0) * width, 1));
  for (int i = 0; i < count; i++) {
    // Exponents of doubles lie within a few thousand: no overflow.
    const int gap = exponents[0] - exponents[i];
    fill_row(bits + static_cast<size_t>(i) * width, mantissas[i], gap > 0 ? gap : 0, row_bits);
  }
  return bits;
}
