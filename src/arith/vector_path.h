// The per-segment work that does not hang on the segment before: the sums of
// raw addition, the search for the next step of the sign and level pass,
// and the search for a segment that is not finite. Each is done four
// segments at a time with AVX2 and eight at a time with AVX-512 where the
// processor has them (x86 with GCC, clang or MSVC, MinGW included; checked
// at run time), and one at a time otherwise. Every path makes the same
// IEEE operations on the same values, so their results are the same bits.
#ifndef QUORVSUM_VECTOR_PATH_H
#define QUORVSUM_VECTOR_PATH_H

#include <cmath>
#include <limits>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "platform/processor.h"

// Below this many segments four at a time gains nothing over the loop the
// compiler inlines, and the call would cost more.
enum { min_vector_count = 16 };

// The AVX2 forms (vector_kernels.cpp) and the AVX-512 ones
// (vector_kernels_avx512.cpp), for the paths that have them.
void sum_segments_avx2(double *buf, const double *x, const double *y, double p, int count);
void scale_segments_avx2(double *r, const double *w, int count, int top, double up);
int next_unsettled_avx2(const double *v, int f, int sign);
bool any_nonfinite_avx2(const double *v, int n);
void sum_segments_avx512(double *buf, const double *x, const double *y, double p, int count);
void scale_segments_avx512(double *r, const double *w, int count, int top, double up);
int next_unsettled_avx512(const double *v, int f, int sign);
bool any_nonfinite_avx512(const double *v, int n);

// Leading-zero removal's moves by one product (segment_kernels.h): how many
// of v[i] = v[i + passes] * p, from i = 0, were made.
int move_segments_avx2(double *v, int count, int passes, double p);
int move_segments_avx512(double *v, int count, int passes, double p);

// The sign and level pass of a silent call (sign_pass_lanes.h) a vector of
// steps at a time from step from down, as far as it may: returns the step
// to go on from one at a time (0 when none is left), with that segment's
// mantissa and exponent as the step above left them in *m, *e.
int sign_pass_avx2(double *v, int from, int sign, int mant_length, double *m, int *e);
int sign_pass_avx512(double *v, int from, int sign, int mant_length, double *m, int *e);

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
  if (count >= min_vector_count) {
    if (path == vector_path::avx512) return sum_segments_avx512(buf, x, y, pow2(e), count);
    if (path == vector_path::avx2) return sum_segments_avx2(buf, x, y, pow2(e), count);
  }
  sum_segments_by(buf, x, y, pow2(e), count);
}

// r[j] = scaled_segment(w[j], top, up) for j < count (r may be w). The
// vector forms scale by one product where lanes::scaled says that is the
// scaled segment, the rule the carry lookahead scales by (it hands the
// segments it does not cover to the chain), and take the scalar form for
// the others.
static inline void scale_segments(double *r, const double *w, int count, int top, double up) {
  for (int j = 0; j < count; j++) r[j] = scaled_segment(w[j], top, up);
}

// The largest g <= f, g >= 1, whose step is not settled (settled_step), or
// 0 when there is none. One segment at a time, each segment is looked at
// once: a finite one with the number's sign lies between bounds that leave
// out infinities and NaNs. Where one does not, the first unsettled step is
// its own if it has the wrong sign (segment 0 has no step), and the one
// above it if it is not finite, as that step needs a finite predecessor.
static inline int next_unsettled(vector_path path, const double *v, int f, int sign) {
  if (f >= min_vector_count) {
    if (path == vector_path::avx512) return next_unsettled_avx512(v, f, sign);
    if (path == vector_path::avx2) return next_unsettled_avx2(v, f, sign);
  }
  const double most = std::numeric_limits<double>::max();
  const double lo = sign == 1 ? 0.0 : -most, hi = sign == 1 ? most : 0.0;
  for (int g = f; g >= 0; g--) {
    if (lo <= v[g] && v[g] <= hi) continue;
    if (!std::isfinite(v[g])) return g < f ? g + 1 : g;
    if (g >= 1) return g;
  }
  return 0;
}

// Whether any of the n segments of v is an infinity or a NaN.
static inline bool any_nonfinite(vector_path path, const double *v, int n) {
  if (n >= min_vector_count) {
    if (path == vector_path::avx512) return any_nonfinite_avx512(v, n);
    if (path == vector_path::avx2) return any_nonfinite_avx2(v, n);
  }
  for (int i = 0; i < n; i++)
    if (!std::isfinite(v[i])) return true;
  return false;
}

#endif
