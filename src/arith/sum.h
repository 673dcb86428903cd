// The sum of two Quorvin numbers: its decomposition of segments, raw
// addition and normalization. A number is a vector of doubles, segment 0
// first, whose value is the sum of segment[i] * 2^(-mant_length * i).
//
// Blocks: every block these routines allocate comes zero-filled from
// mxCalloc. The ones a routine returns are its caller's, as its contract
// says; the ones it uses for itself it gives back with mxFree before it
// returns, except the exponent lists raw addition takes for its trace,
// which are left to the host. Trace lines go through mexPrintf, as the
// tracer a stage is given lets them (src/arith/tracer.h).
#ifndef QUORVSUM_SUM_H
#define QUORVSUM_SUM_H

#include "arith/tracer.h"
#include "gateway/shared/mex_api.h"

// frexp mantissa of each of count segments, in a new block of the caller's.
double *split_mantissas(const double *segments, int count);

// frexp exponent of each of count segments, in a new block of the caller's.
int *split_exponents(const double *segments, int count);

// The lines that list a decomposition, each printed once its split is made:
// a "man" line for each mantissa, an "exp" line for each exponent.
template <class T>
void list_mantissas(const T &t, const double *m, int count) {
  t.print_list("man(%d):  %.20f\n", m, count);
}
template <class T>
void list_exponents(const T &t, const int *e, int count) {
  t.print_list("exp(%d):  %d\n", e, count);
}

// A vector's mantissas and exponents, in blocks of the caller's.
struct decomposition {
  double *m;
  int *e;
};

// The decomposition of count segments, the mantissas first, each list
// printed once its split is made when lists.
template <class T>
decomposition split_and_list(const T &t, const double *segments, int count, bool lists) {
  double *m = split_mantissas(segments, count);
  if (lists) list_mantissas(t, m, count);
  int *e = split_exponents(segments, count);
  if (lists) list_exponents(t, e, count);
  return {m, e};
}

// Given back rather than left to the host: Octave (7.3) keeps a record of
// every block it frees itself when a call ends and never drops it, so each
// block left behind grows Octave for good.
inline void free_decomposition(const decomposition &d) {
  mxFree(d.e);
  mxFree(d.m);
}

// Storage a caller gives raw addition: make(context, len) returns room for a
// raw sum of len segments and one more (len + 1 segments), called once the
// length is known and before anything is written.
struct sum_storage {
  double *(*make)(void *context, int len);
  void *context;
};

// Aligns b under a (or a under b), n segments each, by their leading
// exponents and adds them segment by segment, into the storage given.
// Returns the raw sum's length: n when either is zero, 2n - 1 when they
// overlap, n + q when their leading segments lie q >= n segments apart.
// Needs mant_length > 0. Takes the kernels t allows of the ones given (the
// same bits on each).
template <class T>
int raw_add(const T &t, const double *a, const double *b, int n, int mant_length,
            sum_storage storage, const kernel_table &k = native_kernels());

// Normal form of a raw sum of count segments, count + 1 segments long,
// written into values, which must hold count + 1 segments (as raw_add's
// storage does). Rewrites values as it goes.
template <class T>
void normalize(const T &t, double *values, int count, int mant_length,
               const kernel_table &k = native_kernels());

// Where the stages lost a finite raw sum (count segments, of operands a and
// b of n segments each) to an infinity or a NaN, with mant_length <= 53:
// sum (count + 1 segments) becomes the raw sum's exact value rounded once,
// as round_raw_sum gives it. Raw addition runs again, silently, into sum.
void mend_lost_sum(const double *a, const double *b, int n, int mant_length, double *sum,
                   int count);

// The exact value of the raw sum in raw (count finite segments, room for
// count + 1) rounded to mant_length * (count + 1) bits, ties to even, in
// the nearest form every number-making function writes, over raw itself;
// mant_length from 1 to 53.
void round_raw_sum(double *raw, int count, int mant_length);

#endif
