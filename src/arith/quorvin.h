// The Quorvin arithmetic: a number is a vector of doubles, segment 0 first,
// whose value is the sum of segment[i] * 2^(-mant_length * i).
//
// Blocks: every block these routines allocate comes zero-filled from
// mxCalloc. The ones a routine returns are its caller's, as its contract
// says; the ones it uses for itself it gives back with mxFree before it
// returns, except the exponent lists raw addition takes for its trace,
// which are left to the host. Trace lines go through mexPrintf; a routine
// prints when its level argument is above a threshold, so a level of 0 or
// below prints nothing (src/arith/tracer.h holds the thresholds).
#ifndef QUORVSUM_QUORVIN_H
#define QUORVSUM_QUORVIN_H

#include "arith/vector_path.h"

// frexp mantissa of each of count segments, in a new block of the caller's;
// "man" lines when level > 0.
double *split_mantissas(const double *segments, int count, int level);

// frexp exponent of each of count segments, in a new block of the caller's;
// "exp" lines when level > 0.
int *split_exponents(const double *segments, int count, int level);

// Storage a caller gives raw addition: make(context, len) returns room for a
// raw sum of len segments and one more (len + 1 segments), called once the
// length is known and before anything is written.
struct sum_storage {
  double *(*make)(void *context, int len);
  void *context;
};

// Aligns b under a (or a under b) by their leading exponents and adds them
// segment by segment. *result_len holds the operands' length on entry and
// the raw sum's length on return: n when either is zero, 2n - 1 when they
// overlap, n + q when their leading segments lie q >= n segments apart.
// The sum goes into the storage given, or without one into a new block of
// the caller's with at least one segment more than the sum, zero. Returns
// where the sum is. Needs mant_length > 0. A silent call takes the given
// vector path (the same bits on each).
double *raw_add(const double *a, const double *b, int *result_len, int mant_length,
                int display, sum_storage storage = {nullptr, nullptr},
                vector_path path = native_path());

// Normal form of a raw sum of count segments, count + 1 segments long,
// written into values, which must hold count + 1 segments (as raw_add's
// storage does). Rewrites values as it goes. A silent call takes the given
// vector path.
void normalize(double *values, int count, int mant_length, int display,
               vector_path path = native_path());

// The level handed one step down: display - 1 for a printing level, and a
// silent 0 otherwise, so that the most negative int does not overflow.
static inline int lower_level(int display) {
  return display > 0 ? display - 1 : 0;
}

#endif
