// The per-segment kernels of vector_path.h, written once over a lane type
// (lanes_avx2.h, lanes_avx512.h) and built once for each, between the
// target pragmas of the file that includes it. A stretch shorter than a
// vector is done in a vector with the lanes past its end left out.
#ifndef QUORVSUM_SEGMENT_KERNELS_H
#define QUORVSUM_SEGMENT_KERNELS_H

#include <cmath>
#include <limits>

#include "arith/pow2.h"
#include "arith/vector_path.h"

namespace {

// Lanes k .. k + width - 1 of v, or of +0.0 for a null v, as far as count.
QV_ALWAYS_INLINE lanes::vec lanes_or_zero(const double *v, int k, int count) {
  if (!v) return lanes::zero();
  return count - k >= static_cast<int>(lanes::width) ? lanes::load(v + k)
                                                     : lanes::load_first(v + k, count - k);
}

QV_ALWAYS_INLINE void sum_segments_lanes(double *buf, const double *x, const double *y, double p,
                                         int count) {
  using L = lanes;
  const L::vec scale = L::set1(p);
  for (int k = 0; k < count; k += L::width) {
    const L::vec t = y ? L::mul(lanes_or_zero(y, k, count), scale) : L::zero();
    const L::vec sum = L::sum_keeping_left_nan(lanes_or_zero(x, k, count), t);
    if (count - k >= static_cast<int>(L::width)) L::store(buf + k, sum);
    else L::store_first(buf + k, sum, count - k);
  }
}

// By one product, w * 2^(L - top) for up = 2^L, where lanes::scaled says it
// is the scaled segment; the lanes it does not cover go to the scalar form,
// the vector they are in with them, and so does all of it where 2^(L -
// top) or 2^(L - 1022) is not a double.
QV_ALWAYS_INLINE void scale_segments_lanes(double *r, const double *w, int count, int top,
                                           double up) {
  using L = lanes;
  const int mant_length = std::isfinite(up) && up > 0 ? std::ilogb(up) : 0;
  if (!(up == pow2(mant_length) && pow2_is_double(mant_length - top) &&
        pow2_is_double(mant_length - 1022)))
    return scale_segments(r, w, count, top, up);
  const L::vec p = L::set1(pow2(mant_length - top)), tiny = L::set1(pow2(mant_length - 1022));
  for (int j = 0; j < count; j += L::width) {
    const int left = count - j;
    const bool whole = left >= static_cast<int>(L::width);
    unsigned fast;
    const L::vec x = L::scaled(lanes_or_zero(w, j, count), p, tiny, &fast);
    if (fast != L::all)
      scale_segments(r + j, w + j, whole ? static_cast<int>(L::width) : left, top, up);
    else if (whole)
      L::store(r + j, x);
    else L::store_first(r + j, x, left);
  }
}

// v[i] = v[i + passes] * p from i = 0 up, a vector at a time, as long as
// every lane's product is a normal double or an infinity, or its segment a
// zero: the lanes leading-zero removal may move by one product
// (strip_leading_zeros.cpp). Returns how many were moved, up to count.
QV_ALWAYS_INLINE int move_segments_lanes(double *v, int count, int passes, double p) {
  using L = lanes;
  const L::vec factor = L::set1(p), least = L::set1(std::numeric_limits<double>::min());
  int i = 0;
  for (; i + static_cast<int>(L::width) <= count; i += L::width) {
    const L::vec x = L::load(v + i + passes), y = L::mul(x, factor);
    if ((L::at_least(L::magnitude(y), least) | L::equal_zero(x)) != L::all) break;
    L::store(v + i, y);
  }
  return i;
}

// The steps g - width + 1 .. g at once: settled where both segments are
// finite and segment g has the number's sign.
QV_ALWAYS_INLINE int next_unsettled_lanes(const double *v, int f, int sign) {
  using L = lanes;
  const L::vec inf = L::set1(INFINITY), zero = L::zero();
  while (f >= static_cast<int>(L::width)) {
    const L::vec x = L::load(v + f - L::width + 1), prev = L::load(v + f - L::width);
    const unsigned finite = L::less(L::magnitude(x), inf) & L::less(L::magnitude(prev), inf);
    const unsigned signed_ok = sign == 1 ? L::not_less(x, zero) : L::not_greater(x, zero);
    // The first step that may change something is among these.
    if ((finite & signed_ok) != L::all) break;
    f -= L::width;
  }
  return next_unsettled(vector_path::scalar, v, f, sign);
}

// A vector at a time, with no early exit but once a vector: a lane is not
// finite where its magnitude is not below infinity (NaN included).
QV_ALWAYS_INLINE bool any_nonfinite_lanes(const double *v, int n) {
  using L = lanes;
  const L::vec inf = L::set1(INFINITY);
  for (int i = 0; i < n; i += L::width) {
    const int left = n - i;
    const L::vec x =
        left >= static_cast<int>(L::width) ? L::load(v + i) : L::load_first(v + i, left);
    if (L::less(L::magnitude(x), inf) != L::all) return true;
  }
  return false;
}

}  // namespace

#endif
