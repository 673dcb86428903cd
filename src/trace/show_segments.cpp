#include "arith/quorvin.h"
#include "gateway/shared/block_size.h"
#include "trace/picture.h"

void show_segments(const listed_tracer &t, const double *values, int count, int row_bits,
                   int indent_step) {
  const bool lists = t.lists_picture_decomposition();
  double *m = split_mantissas(values, count);
  if (lists) list_mantissas(t, m, count);
  int *e = split_exponents(values, count);
  if (lists) list_exponents(t, e, count);
  unsigned char *bits = bit_matrix(m, e, count, row_bits);
  const size_t width = row_bits > 0 ? static_cast<size_t>(row_bits) : 0;
  for (int i = 0; i < count; i++) {
    // A row whose exponent exceeds segment 0's starts that much further left.
    const int d = e[0] - e[i];
    const long long spaces = static_cast<long long>(indent_step) * i + (d < 0 ? d : 0);
    print_bit_row(bits, size_product(i, width), spaces, row_bits);
  }
  // Given back here rather than left to the host: Octave (7.3) keeps a
  // record of every block it frees itself when a call ends and never drops
  // it, so each block left behind grows Octave for good.
  mxFree(bits);
  mxFree(e);
  mxFree(m);
}
