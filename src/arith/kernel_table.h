// A path of a silent call's stages as a table of its kernels
// (vector_path.h), and the tables there are.
#ifndef QUORVSUM_KERNEL_TABLE_H
#define QUORVSUM_KERNEL_TABLE_H

#include "platform/processor.h"

struct chain_scales;  // carry_chain.h

// The vector forms are null in the scalar tables, whose callers then take
// the scalar forms of vector_path.h inline.
struct kernel_table {
  const char *name;
  // Whether the processor that reported c runs this table's code.
  bool (*runs_on)(const cpu_report &c);
  // buf[k] = x[k] + y[k] * p for k < count (sum_segments_by).
  void (*sum_segments)(double *buf, const double *x, const double *y, double p, int count);
  // next_unsettled_scalar's answer.
  int (*next_unsettled)(const double *v, int f, int sign);
  // any_nonfinite_scalar's answer.
  bool (*any_nonfinite)(const double *v, int n);
  // Leading-zero removal's moves by one product (segment_kernels.h): how
  // many of v[i] = v[i + passes] * p, from i = 0, were made.
  int (*move_segments)(double *v, int count, int passes, double p);
  // The sign pass (sign_pass_lanes.h) a vector of steps at a time from step
  // from down, as far as it may: returns the step to go on from one at a
  // time (0 when none is left), with that segment's mantissa and exponent
  // as the step above left them in *m, *e.
  int (*sign_pass)(double *v, int from, int sign, int mant_length, double *m, int *e);
  // The table's own carry chain (carry_chain.h) over count >= 1 segments
  // into r[1 .. count], at any length, returning the last carry, that is
  // r[0] before it is scaled back: one step after the other, fused, or by
  // lookahead (carry_lookahead.h).
  double (*carry_chain)(const double *w, double *r, int count, const chain_scales &s);
  // Below this many segments the fused chain is taken instead, as it is
  // faster there (0 where the processor has no FMA).
  int fused_below;
};

// The scalar table, which runs everywhere; on x86 also the one with
// SSE4.1's rounding, the one with the carry's sums fused (FMA), and the
// AVX2 and AVX-512 ones. Each needs what the one before it needs.
extern const kernel_table scalar_kernels;
#if QV_X86_DISPATCH
extern const kernel_table sse41_kernels, fma_kernels, avx2_kernels, avx512_kernels;
#endif

// The tables this processor runs, the scalar one first: their count into
// *count.
const kernel_table *const *runnable_kernels(int *count);

// The furthest of them, asked of the processor once a process.
const kernel_table &native_kernels();

#endif
