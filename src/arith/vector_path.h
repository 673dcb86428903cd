// The paths a silent call's stages take, each one a table of kernels
// (kernel_table.h), and the scalar forms the tables stand beside: the
// per-segment work that does not hang on the segment before (the sums of
// raw addition, the search for the next step of the sign pass, the search
// for a segment that is not finite, leading-zero removal's moves), the sign
// pass a vector of steps at a time, and the carry chain. The scalar tables
// do one segment at a time (kernel_tables.cpp), the AVX2 and AVX-512 ones
// four and eight at a time (vector_kernels.cpp, vector_kernels_avx512.cpp,
// x86 only). A call picks its table once (native_kernels) and hands it to
// the stages, as it hands them the tracer; no stage asks the processor.
// Every table makes the same IEEE operations on the same values, so their
// results are the same bits.
#ifndef QUORVSUM_VECTOR_PATH_H
#define QUORVSUM_VECTOR_PATH_H

#include <cmath>
#include <limits>

#include "arith/kernel_table.h"
#include "arith/nan_order.h"
#include "arith/pow2.h"
#include "arith/split_double.h"

// Below this many segments a vector gains nothing over the loop the
// compiler inlines, and the call would cost more.
enum { min_vector_count = 16 };

// buf[k] = x[k] + y[k] * p for k < count, p a power of two that is a
// double, keeping x's NaN when both are NaN; a null x or y stands for +0.0
// in every segment (y then unscaled).
static inline void sum_segments_by(double *buf, const double *x, const double *y, double p,
                                   int count) {
  for (int k = 0; k < count; k++)
    buf[k] = sum_keeping_left_nan(x ? x[k] : 0.0, y ? y[k] * p : 0.0);
}

// The same with y[k] scaled by 2^e as ldexp scales it, for any e.
static inline void sum_segments(const kernel_table &k, double *buf, const double *x,
                                const double *y, int e, int count) {
  if (!pow2_is_double(e)) {
    for (int j = 0; j < count; j++)
      buf[j] = sum_keeping_left_nan(x ? x[j] : 0.0, y ? scale_double(y[j], e) : 0.0);
    return;
  }
  if (k.sum_segments && count >= min_vector_count)
    return k.sum_segments(buf, x, y, pow2(e), count);
  sum_segments_by(buf, x, y, pow2(e), count);
}

// The largest g <= f, g >= 1, whose step is not settled (settled_step), or
// 0 when there is none. Each segment is looked at once: a finite one with
// the number's sign lies between bounds that leave out infinities and
// NaNs. Where one does not, the first unsettled step is its own if it has
// the wrong sign (segment 0 has no step), and the one above it if it is
// not finite, as that step needs a finite predecessor.
static inline int next_unsettled_scalar(const double *v, int f, int sign) {
  const double most = std::numeric_limits<double>::max();
  const double lo = sign == 1 ? 0.0 : -most, hi = sign == 1 ? most : 0.0;
  for (int g = f; g >= 0; g--) {
    if (lo <= v[g] && v[g] <= hi) continue;
    if (!std::isfinite(v[g])) return g < f ? g + 1 : g;
    if (g >= 1) return g;
  }
  return 0;
}

static inline int next_unsettled(const kernel_table &k, const double *v, int f, int sign) {
  if (k.next_unsettled && f >= min_vector_count) return k.next_unsettled(v, f, sign);
  return next_unsettled_scalar(v, f, sign);
}

// Whether any of the n segments of v is an infinity or a NaN.
static inline bool any_nonfinite_scalar(const double *v, int n) {
  for (int i = 0; i < n; i++)
    if (!std::isfinite(v[i])) return true;
  return false;
}

static inline bool any_nonfinite(const kernel_table &k, const double *v, int n) {
  if (k.any_nonfinite && n >= min_vector_count) return k.any_nonfinite(v, n);
  return any_nonfinite_scalar(v, n);
}

#endif
