#include "arith/sum.h"
#include "gateway/shared/block_size.h"
#include "trace/picture.h"

void show_segments(const listed_tracer &t, const double *values, int count, int row_bits,
                   int indent_step) {
  const decomposition parts = split_and_list(t, values, count, t.lists_picture_decomposition());
  const int *e = parts.e;
  unsigned char *bits = bit_matrix(parts.m, e, count, row_bits);
  const size_t width = row_bits > 0 ? static_cast<size_t>(row_bits) : 0;
  for (int i = 0; i < count; i++) {
    // A row whose exponent exceeds segment 0's starts that much further left.
    const int d = e[0] - e[i];
    const long long spaces = static_cast<long long>(indent_step) * i + (d < 0 ? d : 0);
    print_bit_row(bits, size_product(i, width), spaces, row_bits);
  }
  // Given back here rather than left to the host, as free_decomposition's.
  mxFree(bits);
  free_decomposition(parts);
}
