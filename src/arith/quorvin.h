// The Quorvin arithmetic: a number is a vector of doubles, segment 0 first,
// whose value is the sum of segment[i] * 2^(-mant_length * i).
//
// Every buffer these routines return comes zero-filled from mxCalloc and is
// never freed here: the host reclaims it when the call ends, or it becomes an
// output. Trace lines go through mexPrintf; a routine prints when its level
// argument is above a threshold, so a level of 0 or below prints nothing.
#ifndef QUORVSUM_QUORVIN_H
#define QUORVSUM_QUORVIN_H

// frexp mantissa of each of count segments; "man" lines when level > 0.
double *split_mantissas(const double *segments, int count, int level);

// frexp exponent of each of count segments; "exp" lines when level > 0.
int *split_exponents(const double *segments, int count, int level);

// Aligns b under a (or a under b) by their leading exponents and adds them
// segment by segment. *result_len holds the operands' length on entry and
// the raw sum's length on return; the buffer holds at least one segment
// more, zero. Needs mant_length > 0.
double *raw_add(const double *a, const double *b, int *result_len,
                int mant_length, int display);

// Normal form of a raw sum of count segments, count + 1 segments long.
// Rewrites values while it strips leading zero segments. A call that lists
// nothing works in values, which must then hold count + 1 segments (as
// raw_add's buffer does), and returns values itself; a listed call returns
// a block of its own.
double *normalize(double *values, int count, int mant_length, int display);

// The level handed one step down: display - 1 for a printing level, and a
// silent 0 otherwise, so that the most negative int does not overflow.
static inline int lower_level(int display) {
  return display > 0 ? display - 1 : 0;
}

#endif
