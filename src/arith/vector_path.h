// The per-segment work that does not hang on the segment before: the sums of
// raw addition, the scaled segments carry propagation consumes, and the
// search for the next step of the sign and level pass. Each is done four
// segments at a time with AVX2 where the processor has it (x86 with GCC,
// clang or MSVC, MinGW included; checked at run time), and one at a time
// otherwise. Both paths make the same IEEE operations on the same values,
// so their results are the same bits.
#ifndef QUORVSUM_VECTOR_PATH_H
#define QUORVSUM_VECTOR_PATH_H

#include <cmath>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "platform/processor.h"

// Below this many segments four at a time gains nothing over the loop the
// compiler inlines, and the call would cost more.
enum { min_vector_count = 16 };

// The AVX2 forms (vector_kernels.cpp), for the path that has them.
void sum_segments_avx2(double *buf, const double *x, const double *y, double p, int count);
void scale_segments_avx2(double *r, const double *w, int count, int top, double up);
int next_unsettled_avx2(const double *v, int f, int sign);
bool any_nonfinite_avx2(const double *v, int n);

// buf[k] = x[k] + y[k] * p for k < count, p a power of two that is a
// double, keeping x's NaN when both are NaN; a null x or y stands for +0.0
// in every segment (y then unscaled).
static inline void sum_segments_by(double *buf, const double *x, const double *y, double p,
                                   int count) {
  for (int k = 0; k < count; k++)
    buf[k] = sum_keeping_left_nan(x ? x[k] : 0.0, y ? y[k] * p : 0.0);
}

// The same with y[k] scaled by 2^e as ldexp scales it, for any e.
static inline void sum_segments(vector_path path, double *buf, const double *x, const double *y,
                                int e, int count) {
  if (!pow2_is_double(e)) {
    for (int k = 0; k < count; k++)
      buf[k] = sum_keeping_left_nan(x ? x[k] : 0.0, y ? scale_double(y[k], e) : 0.0);
    return;
  }
  if (path == vector_path::avx2 && count >= min_vector_count)
    return sum_segments_avx2(buf, x, y, pow2(e), count);
  sum_segments_by(buf, x, y, pow2(e), count);
}

// r[j] = scaled_segment(w[j], top, up) for j < count (r may be w).
static inline void scale_segments(vector_path path, double *r, const double *w, int count,
                                  int top, double up) {
  if (path == vector_path::avx2 && count >= min_vector_count)
    return scale_segments_avx2(r, w, count, top, up);
  for (int j = 0; j < count; j++) r[j] = scaled_segment(w[j], top, up);
}

// The largest g <= f, g >= 1, whose step is not settled, or 0 when there is
// none.
static inline int next_unsettled(vector_path path, const double *v, int f, int sign) {
  if (path == vector_path::avx2 && f >= min_vector_count) return next_unsettled_avx2(v, f, sign);
  while (f >= 1 && settled_step(v, f, sign)) f--;
  return f < 1 ? 0 : f;
}

// Whether any of the n segments of v is an infinity or a NaN.
static inline bool any_nonfinite(vector_path path, const double *v, int n) {
  if (path == vector_path::avx2 && n >= min_vector_count) return any_nonfinite_avx2(v, n);
  for (int i = 0; i < n; i++)
    if (!std::isfinite(v[i])) return true;
  return false;
}

#endif
