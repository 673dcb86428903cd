// The carry chain of a silent call, in its forms: one segment after the
// other (carry_propagation.cpp), and by lookahead, a group of 8 segments
// at a time with AVX2 or of 32 with AVX-512 (carry_lookahead.h); each
// kernel table (kernel_table.h) has one of them. Every
// form makes, for every segment, the chain's own operations on the same
// values, so all of them give the same bits.
//
// Segment j of the work vector w is consumed as x(j) = scaled_segment(w[j],
// top, up): (m * 2^(e - top)) * 2^L. Each step, from j = count - 1 down to
// 0, with t the integer part of the step before (0 at the start):
//   y = x(j) + t * down;  t = trunc(y);  r[j + 1] = (y - t) * scale
// and at the end r[0] = (t * down) * scale, down = 2^-L and scale = 2^top.
// r may be w itself: segment j + 1 is written after segment j is read.
// These forms need powers that are doubles (up, down, scale) and a w with
// no NaN; an infinity may be there.
#ifndef QUORVSUM_CARRY_CHAIN_H
#define QUORVSUM_CARRY_CHAIN_H

#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/vector_path.h"

// up = 2^L, down = 2^-L, scale = 2^top: doubles, L = mant_length >= 1.
// product = 2^(L - top), or 0 where that is not a double; tiny = 2^(L -
// 1022) (chain_x).
struct chain_scales {
  double up, down, scale, product, tiny;
  int top, mant_length;
};

// From this many segments on the lookahead is faster than the fused chain
// (bench/arith_bench.cpp's carry_path benchmarks).
enum { lookahead_count = 32 };

// The scales of segments of the exponent top, where 2^top and 2^L are
// doubles.
static inline chain_scales chain_scales_for(int top, int mant_length) {
  const int product = mant_length - top;
  return {pow2(mant_length), pow2(-mant_length), pow2(top),
          pow2_is_double(product) ? pow2(product) : 0.0, pow2(mant_length - 1022), top,
          mant_length};
}

// x(j) for segment w: w * 2^(L - top), by one product, where that is the
// scaled segment, as it is where w is zero or the product's magnitude is
// above tiny: m * 2^(e - top) is then a normal double (or beyond the
// largest), so neither form rounds before the other's one rounding. Below,
// the scaled segment may have rounded on the way, and is taken as it is.
static inline double chain_x(double w, const chain_scales &s) {
  const double x = w * s.product;
  return std::fabs(x) > s.tiny || w == 0 ? x : scaled_segment(w, s.top, s.up);
}

// The whole chain over count >= 1 segments into r[0 .. count], on the
// table's form: one step after the other on the scalar tables (with
// SSE4.1's rounding on sse41_kernels), fused on fma_kernels, by lookahead
// on the vector tables from the length where it is faster than the fused
// chain (fused_below) and for L <= 52. A last carry that the rescale takes
// past the largest double leaves that infinity alone, followed by zeros.
void carry_chain(const kernel_table &k, const double *w, double *r, int count,
                 const chain_scales &s);

// The scalar tables' forms of kernel_table::carry_chain: one step after the
// other, with the baseline rounding, with SSE4.1's (only where the
// processor has it), and fused (only where it has FMA).
double chain_baseline(const double *w, double *r, int count, const chain_scales &s);
double chain_sse41(const double *w, double *r, int count, const chain_scales &s);
double chain_fused(const double *w, double *r, int count, const chain_scales &s);

// The steps from segment hi down to segment lo (hi >= lo), t the integer
// part of the step before; returns the integer part of step lo. Each step's
// sum is one fused multiply-add, t * down + x(j), which is the chain's own
// sum, as t * down is exact: an integer times a power of two that is a
// double. Only where the processor has FMA.
double chain_steps_fma(const double *w, double *r, int hi, int lo, double t,
                       const chain_scales &s);

#endif
