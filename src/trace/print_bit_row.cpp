/*
 * Writes one picture row through mexPrintf; zero or negative spaces give no indent.
 */
#include "gateway/shared/mex_api.h"
#include "trace/picture.h"

void print_bit_row(const unsigned char *bits, size_t start, long long spaces, int row_bits) {
  for (long long s = 0; s < spaces; s++) mexPrintf(" ");
  for (int k = 0; k < row_bits; k++) mexPrintf(bits[start + k] ? "1" : "0");
  mexPrintf("\n");
}
