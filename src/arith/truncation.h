// The integer part of a double, toward zero: the carry's one step that sits
// on the chain from segment to segment. Processors with SSE4.1 round to an
// integer in one instruction, where baseline x86 needs a conversion to a
// 64-bit integer and back with tests around it; both give trunc(x) for every
// double (-0.0 and NaN included), so the result does not depend on which
// runs.
#ifndef QUORVSUM_TRUNCATION_H
#define QUORVSUM_TRUNCATION_H

#include <cmath>

#include "platform/processor.h"

#if QV_X86_DISPATCH
#include <smmintrin.h>
#endif

// Baseline form, for every processor.
static inline double integer_part(double x) { return x < 0 ? std::ceil(x) : std::floor(x); }

#if QV_X86_DISPATCH
// Only where the processor has SSE4.1 (sse41_kernels). GCC and clang make
// trunc that one instruction where it is there, on the double's own
// register; the intrinsics would first clear the register's upper half, a
// step more on the carry's chain.
QV_TARGET("sse4.1") static inline double integer_part_sse41(double x) {
#if QV_CPU_GNU
  return std::trunc(x);
#else
  const __m128d v = _mm_set_sd(x);
  return _mm_cvtsd_f64(_mm_round_sd(v, v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
#endif
}
#endif

#endif
