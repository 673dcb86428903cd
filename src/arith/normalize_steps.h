// The three steps of normalization that have files of their own, in the
// order they run: the leading-zero removal, the sign pass, and carry
// propagation; and what the vector paths of the last two compute for one
// segment.
#ifndef QUORVSUM_NORMALIZE_STEPS_H
#define QUORVSUM_NORMALIZE_STEPS_H

#include <cmath>

#include "arith/pow2.h"
#include "arith/split_double.h"
#include "arith/tracer.h"

// Moves every segment one place to the front while segment 0 is zero,
// keeping the value, and reports each pass (the "(2)" form when second).
// Returns false when the passes leave only zeros, as segments too small for
// the factor 2^-mant_length underflow. A vector table moves the segments
// a vector at a time where it may.
template <class T>
bool strip_leading_zeros(const T &t, double *v, int n, int mant_length, bool second,
                         const kernel_table &k = scalar_kernels);

// Sign and level correction from segment count - 1 up to segment 1, on the
// decomposition m, e of the raw sum v with sign s (+1 or -1).
void sign_pass(const listed_tracer &t, double *m, int *e, const double *v, int count, int sign,
               int mant_length);

// The same pass for a call that lists nothing, on the raw sum v itself, from
// step from >= 1 down (the caller found that every step above it changes
// nothing): v ends as the work vector, m * 2^e of each corrected segment.
void sign_pass_in_place(const kernel_table &k, double *v, int from, int sign, int mant_length);

// Whether the step for segment g of the sign pass changes nothing (see
// sign_pass.cpp). The searches of vector_path.h find the first step from
// the top that is not.
static inline bool settled_step(const double *v, int g, int sign) {
  const double x = v[g], prev = v[g - 1];
  if (!std::isfinite(x) || !std::isfinite(prev)) return false;
  return sign == 1 ? !(x < 0) : !(x > 0);
}

// Carry propagation over the work vector w (segment 0 nonzero), after its
// decomposition, which a listed call lists: the result, count + 1 segments,
// into r, which may be w itself (holding count + 1 segments).
// A listed call takes the baseline chain.
void carry_propagation(const listed_tracer &t, const double *w, int count, int mant_length,
                       double *r);
void carry_propagation(const silent_tracer &t, const double *w, int count, int mant_length,
                       double *r, const kernel_table &k = native_kernels());

// (m * 2^(e - top)) * up for w = m * 2^e split as frexp splits it, up a
// power of two that is a double, each product rounded as ldexp rounds it:
// a segment as carry propagation consumes it.
static inline double scaled_segment(double w, int top, double up) {
  int e;
  const double m = split_double(w, &e);
  return scale_double(m, e - top) * up;
}

#endif
