// A finite raw sum that the stages lost to an infinity or a NaN on the
// way, when segments far from normal form scale past the double range.
#include <cmath>
#include <cstring>

#include "arith/sum.h"

namespace {

// Whether the result of count + 1 segments holds an infinity or a NaN that
// neither a raw sum with one nor an overflow at the last rescale left
// there. Both leave their value alone in segment 0, zeros after it. Any
// other that comes into the carry stays in it down to segment 0, and the
// step it came in at leaves a NaN below: so segment 0 is looked at first.
bool lost(const double *sum, int count) {
  if (std::isfinite(sum[0])) return false;
  for (int i = 1; i <= count; i++)
    if (sum[i] != 0.0) return true;
  return false;
}

double *same_block(void *sum, int) { return static_cast<double *>(sum); }

}  // namespace

void mend_lost_sum(const double *a, const double *b, int n, int mant_length, double *sum,
                   int count) {
  if (mant_length > 53 || !lost(sum, count)) return;
  std::memset(sum, 0, (static_cast<size_t>(count) + 1) * sizeof(double));
  raw_add(silent_tracer{}, a, b, n, mant_length, {same_block, sum});
  round_raw_sum(sum, count, mant_length);
}
