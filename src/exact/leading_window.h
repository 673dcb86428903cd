// The widening window over a sum's leading terms: the terms within a
// window of bits below the top one are summed exactly, and the window
// doubles until the terms below it can no longer change what the caller
// makes of the sum; terms that cancel are passed over, the window starting
// afresh below them. Far-apart terms are thus never summed exactly, so the
// work follows the precision asked for, not the spread of the terms.
#ifndef QUORVSUM_LEADING_WINDOW_H
#define QUORVSUM_LEADING_WINDOW_H

#include "exact/exact.h"

// One window's leading terms: their sum is -a * 2^b (negative) or a * 2^b,
// a > 0. The terms below the window's floor 2^floor_bit start at
// terms[rest]; unless rest is the count (none: the sum is exact), they sum
// to less than 2^rest_top in size.
struct window_sum {
  big_int a;
  std::int64_t b;
  bool negative;
  std::int64_t window, floor_bit;
  std::size_t rest;
  std::int64_t rest_top;
};

// settle(w) for the windows of the terms (count of them, highest first),
// first_window bits wide and then twice as wide and wider, until it
// returns true; false, with no call, where the terms sum to zero. settle
// may take w.a's value.
template <typename settle_fn>
bool widen_window(const term *terms, std::size_t count, std::int64_t first_window,
                  settle_fn settle) {
  window_sum w;
  w.window = first_window;
  std::size_t start = 0;
  for (;;) {
    if (start == count) return false;
    w.floor_bit = term_top(terms[start]) - w.window;
    std::size_t k = start;
    while (k < count && term_top(terms[k]) >= w.floor_bit) k++;
    exact_sum(terms, start, k, &w.a, &w.b);
    if (w.a.is_zero()) {  // these terms cancel: the value is the rest's
      start = k;
      w.window = first_window;
      continue;
    }
    w.negative = w.a < 0;
    w.a = abs(w.a);
    w.rest = k;
    w.rest_top = k < count ? term_top(terms[k]) + ceil_log2(count - k) : 0;
    if (settle(w)) return true;
    w.window = w.window < (static_cast<std::int64_t>(1) << 62) ? w.window * 2 : w.window;
  }
}

#endif
