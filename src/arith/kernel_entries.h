// The entry points of the vector kernels (vector_path.h) and of the carry
// lookahead (carry_chain.h) for one lane type: the bodies of
// segment_kernels.h, carry_lookahead.h and sign_pass_lanes.h under the
// names QV_KERNEL(name), which the including file defines as name_avx2 or
// name_avx512. Include it once, after those bodies, between the target
// pragmas, so that both forms have one list of entries.
#ifndef QUORVSUM_KERNEL_ENTRIES_H
#define QUORVSUM_KERNEL_ENTRIES_H

void QV_KERNEL(sum_segments)(double *buf, const double *x, const double *y, double p, int count) {
  sum_segments_lanes(buf, x, y, p, count);
}
void QV_KERNEL(scale_segments)(double *r, const double *w, int count, int top, double up) {
  scale_segments_lanes(r, w, count, top, up);
}
int QV_KERNEL(next_unsettled)(const double *v, int f, int sign) {
  return next_unsettled_lanes(v, f, sign);
}
bool QV_KERNEL(any_nonfinite)(const double *v, int n) { return any_nonfinite_lanes(v, n); }
int QV_KERNEL(move_segments)(double *v, int count, int passes, double p) {
  return move_segments_lanes(v, count, passes, p);
}
double QV_KERNEL(carry_lookahead)(const double *w, double *r, int count, const chain_scales &s) {
  return lookahead_chain(w, r, count, s);
}
int QV_KERNEL(sign_pass)(double *v, int from, int sign, int mant_length, double *m, int *e) {
  return sign_pass_lanes(v, from, sign, mant_length, m, e);
}

#endif
