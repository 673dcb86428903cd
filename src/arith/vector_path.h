// The per-segment work that does not hang on the segment before: the sums of
// raw addition, the scaled segments carry propagation consumes, and the
// search for the next step of the sign and level pass. Each is done four
// segments at a time with AVX2 where the processor has it (GCC and clang
// on x86, MinGW included; checked at run time), and one at a time
// otherwise. Both paths make the same IEEE operations on the same values,
// so their results are the same bits.
#ifndef QUORVSUM_VECTOR_PATH_H
#define QUORVSUM_VECTOR_PATH_H

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QV_VECTOR_AVX2 1
#else
#define QV_VECTOR_AVX2 0
#endif

enum class vector_path { scalar, avx2 };

// AVX2 where this processor has it, else the scalar path.
static inline vector_path native_path() {
#if QV_VECTOR_AVX2
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? vector_path::avx2 : vector_path::scalar;
#else
  return vector_path::scalar;
#endif
}

// buf[k] = x[k] + y[k] * p for k < count, keeping x's NaN when both are
// NaN; a null x or y stands for +0.0 in every segment (y then unscaled).
void sum_segments(vector_path path, double *buf, const double *x, const double *y, double p,
                  int count);

#include "arith/pow2.h"
#include "arith/split_double.h"

// (m * 2^(e - top)) * up for w = m * 2^e split as frexp splits it: a
// segment as carry propagation consumes it.
static inline double scaled_segment(double w, int top, double up) {
  int e;
  const double m = split_double(w, &e);
  return (m * pow2(e - top)) * up;
}

// r[j] = scaled_segment(w[j], top, up) for j < count (r may be w).
void scale_segments(vector_path path, double *r, const double *w, int count, int top, double up);

// The largest g <= f, g >= 1, whose step of the sign and level pass is not
// settled (see backward_pass.cpp), or 0 when there is none.
int next_unsettled(vector_path path, const double *v, int f, int sign);

#endif
