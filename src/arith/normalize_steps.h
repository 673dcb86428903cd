// The three steps of normalization that have files of their own: the
// leading-zero removal, the sign and level pass, and carry propagation.
#ifndef QUORVSUM_NORMALIZE_STEPS_H
#define QUORVSUM_NORMALIZE_STEPS_H

#include "arith/vector_path.h"

// Moves every segment one place to the front while segment 0 is zero,
// keeping the value, and reports each pass (the "(2)" form when second).
// Returns false when the passes leave only zeros, as segments too small for
// the factor 2^-mant_length underflow.
bool strip_leading_zeros(double *v, int n, int mant_length, bool second, int display);

// Sign and level correction from segment count - 1 up to segment 1, on the
// decomposition m, e of the raw sum v with sign s (+1 or -1).
void backward_pass(double *m, int *e, const double *v, int count, int sign,
                   int mant_length, int display);

// The same pass for a call that lists nothing, on the raw sum v (count >= 1)
// itself: v ends as the work vector, m * 2^e of each corrected segment.
void backward_pass_in_place(double *v, int count, int sign, int mant_length,
                            vector_path path = native_path());

// Carry propagation over the work vector w (segment 0 nonzero), after its
// decomposition, which is listed when display > 0: the result, count + 1
// segments, into r, which may be w itself (holding count + 1 segments).
void carry_propagation(const double *w, int count, int mant_length, int display, double *r,
                       vector_path path = native_path());

#endif
