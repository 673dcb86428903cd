// The per-segment kernels of the vector tables (vector_path.h), templates
// over a lane type L (lanes_avx2.h, lanes_avx512.h), each instantiated in
// one file only, between the target pragmas of its lane type: include it
// there. A stretch shorter than a vector is done in a vector with the
// lanes past its end left out.
#ifndef QUORVSUM_SEGMENT_KERNELS_H
#define QUORVSUM_SEGMENT_KERNELS_H

#include <cmath>
#include <limits>

#include "arith/vector_path.h"

// Lanes k .. k + width - 1 of v, or of +0.0 for a null v, as far as count.
template <class L>
QV_ALWAYS_INLINE typename L::vec lanes_or_zero(const double *v, int k, int count) {
  if (!v) return L::zero();
  return count - k >= static_cast<int>(L::width) ? L::load(v + k)
                                                 : L::load_first(v + k, count - k);
}

template <class L>
QV_ALWAYS_INLINE void sum_segments_lanes(double *buf, const double *x, const double *y, double p,
                                         int count) {
  const typename L::vec scale = L::set1(p);
  for (int k = 0; k < count; k += L::width) {
    const typename L::vec t = y ? L::mul(lanes_or_zero<L>(y, k, count), scale) : L::zero();
    const typename L::vec sum = L::sum_keeping_left_nan(lanes_or_zero<L>(x, k, count), t);
    if (count - k >= static_cast<int>(L::width)) L::store(buf + k, sum);
    else L::store_first(buf + k, sum, count - k);
  }
}

// v[i] = v[i + passes] * p from i = 0 up, a vector at a time, as long as
// every lane's product is a normal double or an infinity, or its segment a
// zero: the lanes leading-zero removal may move by one product
// (strip_leading_zeros.cpp). Returns how many were moved, up to count.
template <class L>
QV_ALWAYS_INLINE int move_segments_lanes(double *v, int count, int passes, double p) {
  const typename L::vec factor = L::set1(p), least = L::set1(std::numeric_limits<double>::min());
  int i = 0;
  for (; i + static_cast<int>(L::width) <= count; i += L::width) {
    const typename L::vec x = L::load(v + i + passes), y = L::mul(x, factor);
    if ((L::at_least(L::magnitude(y), least) | L::equal_zero(x)) != L::all) break;
    L::store(v + i, y);
  }
  return i;
}

// The steps g - width + 1 .. g at once: settled where both segments are
// finite and segment g has the number's sign.
template <class L>
QV_ALWAYS_INLINE int next_unsettled_lanes(const double *v, int f, int sign) {
  const typename L::vec inf = L::set1(INFINITY), zero = L::zero();
  while (f >= static_cast<int>(L::width)) {
    const typename L::vec x = L::load(v + f - L::width + 1), prev = L::load(v + f - L::width);
    const unsigned finite = L::less(L::magnitude(x), inf) & L::less(L::magnitude(prev), inf);
    const unsigned signed_ok = sign == 1 ? L::not_less(x, zero) : L::not_greater(x, zero);
    // The first step that may change something is among these.
    if ((finite & signed_ok) != L::all) break;
    f -= L::width;
  }
  return next_unsettled_scalar(v, f, sign);
}

// A vector at a time, with no early exit but once a vector: a lane is not
// finite where its magnitude is not below infinity (NaN included).
template <class L>
QV_ALWAYS_INLINE bool any_nonfinite_lanes(const double *v, int n) {
  const typename L::vec inf = L::set1(INFINITY);
  for (int i = 0; i < n; i += L::width) {
    const int left = n - i;
    const typename L::vec x =
        left >= static_cast<int>(L::width) ? L::load(v + i) : L::load_first(v + i, left);
    if (L::less(L::magnitude(x), inf) != L::all) return true;
  }
  return false;
}

#endif
