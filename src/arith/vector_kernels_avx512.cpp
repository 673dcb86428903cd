// The AVX-512 forms of the vector kernels (vector_path.h) and of the carry
// lookahead (carry_chain.h), eight segments at a time: the bodies of
// segment_kernels.h and carry_lookahead.h built over lanes_avx512.h.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith/vector_path.h"

// Without x86 these forms are vector_kernels.cpp's.
#if QV_X86_DISPATCH
#include <immintrin.h>

QV_TARGET_BEGIN(QV_AVX512_FEATURES)
#include "arith/lanes_avx512.h"
#include "arith/segment_kernels.h"
#include "arith/carry_lookahead.h"
#include "arith/sign_pass_lanes.h"

void sum_segments_avx512(double *buf, const double *x, const double *y, double p, int count) {
  sum_segments_lanes(buf, x, y, p, count);
}
void scale_segments_avx512(double *r, const double *w, int count, int top, double up) {
  scale_segments_lanes(r, w, count, top, up);
}
int next_unsettled_avx512(const double *v, int f, int sign) {
  return next_unsettled_lanes(v, f, sign);
}
bool any_nonfinite_avx512(const double *v, int n) { return any_nonfinite_lanes(v, n); }
int move_segments_avx512(double *v, int count, int passes, double p) {
  return move_segments_lanes(v, count, passes, p);
}
double carry_lookahead_avx512(const double *w, double *r, int count, const chain_scales &s) {
  return lookahead_chain(w, r, count, s);
}
int sign_pass_avx512(double *v, int from, int sign, int mant_length, double *m, int *e) {
  return sign_pass_lanes(v, from, sign, mant_length, m, e);
}
QV_TARGET_END

#endif
