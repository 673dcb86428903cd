// The AVX2 forms of the vector kernels (vector_path.h) and of the carry
// lookahead (carry_chain.h), four segments at a time: the bodies of
// segment_kernels.h, carry_lookahead.h and sign_pass_lanes.h built over
// lanes_avx2.h, under the names kernel_entries.h lists.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith/vector_path.h"

#if QV_X86_DISPATCH
#include <immintrin.h>

QV_TARGET_BEGIN("avx2,fma")
#include "arith/lanes_avx2.h"
#include "arith/segment_kernels.h"
#include "arith/carry_lookahead.h"
#include "arith/sign_pass_lanes.h"

#define QV_KERNEL(name) name##_avx2
#include "arith/kernel_entries.h"
#undef QV_KERNEL
QV_TARGET_END

#else

// Without x86 the path is always scalar; these are the forms of both
// vector paths all the same.
void sum_segments_avx2(double *buf, const double *x, const double *y, double p, int count) {
  sum_segments_by(buf, x, y, p, count);
}
void scale_segments_avx2(double *r, const double *w, int count, int top, double up) {
  scale_segments(r, w, count, top, up);
}
int next_unsettled_avx2(const double *v, int f, int sign) {
  return next_unsettled(vector_path::scalar, v, f, sign);
}
bool any_nonfinite_avx2(const double *v, int n) {
  return any_nonfinite(vector_path::scalar, v, n);
}
double carry_lookahead_avx2(const double *w, double *r, int count, const chain_scales &s) {
  return chain_steps_fma(w, r, count - 1, 0, 0.0, s);
}
int sign_pass_avx2(double *, int from, int, int, double *, int *) { return from; }
int move_segments_avx2(double *, int, int, double) { return 0; }

void sum_segments_avx512(double *buf, const double *x, const double *y, double p, int count) {
  sum_segments_avx2(buf, x, y, p, count);
}
void scale_segments_avx512(double *r, const double *w, int count, int top, double up) {
  scale_segments(r, w, count, top, up);
}
int next_unsettled_avx512(const double *v, int f, int sign) {
  return next_unsettled_avx2(v, f, sign);
}
bool any_nonfinite_avx512(const double *v, int n) { return any_nonfinite_avx2(v, n); }
double carry_lookahead_avx512(const double *w, double *r, int count, const chain_scales &s) {
  return carry_lookahead_avx2(w, r, count, s);
}
int sign_pass_avx512(double *, int from, int, int, double *, int *) { return from; }
int move_segments_avx512(double *, int, int, double) { return 0; }

#endif
