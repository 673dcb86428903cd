// Exact sums of terms, halving the range so that the work follows the
// width of the result rather than the number of terms times it.
#include <utility>

#include "exact/exact.h"

void exact_sum(const term *terms, std::size_t lo, std::size_t hi, big_int *a,
               std::int64_t *base) {
  if (hi - lo <= 1) {
    *a = hi > lo ? terms[lo].m : 0;
    *base = hi > lo ? terms[lo].p : 0;
    return;
  }
  const std::size_t mid = lo + (hi - lo) / 2;
  big_int b;
  std::int64_t b_base;
  exact_sum(terms, lo, mid, a, base);
  exact_sum(terms, mid, hi, &b, &b_base);
  if (a->is_zero()) {
    a->swap(b);
    *base = b_base;
    return;
  }
  if (b.is_zero()) return;
  if (*base > b_base) {
    *a <<= static_cast<std::uint64_t>(*base - b_base);
    *base = b_base;
  } else if (b_base > *base) {
    b <<= static_cast<std::uint64_t>(b_base - *base);
  }
  *a += b;
}
