// MPFR's function for each of quorvmath's, on MPFR numbers: the fuzz
// harness's reference and the benchmark's peer. Each writes F of its
// arguments into out, rounded to nearest at out's precision, and returns
// MPFR's ternary value.
#ifndef QUORVSUM_TESTS_MATH_REFERENCE_H
#define QUORVSUM_TESTS_MATH_REFERENCE_H

#include <mpfr.h>

// The arguments of one call: x and y (MPFR numbers, y for the functions of
// two), k (a whole double, for pown, nthroot and ldexp), and where frexp
// writes its exponent.
struct math_peer_args {
  mpfr_srcptr x, y;
  double k;
  long *exponent;
};

typedef int (*math_peer_fn)(mpfr_ptr out, const math_peer_args &a);

// MPFR's function for quorvmath's function name, or null. pi, e and ln2
// are worked out afresh (MPFR's cache of its constants is freed first).
// mod and rem are those of finite x and finite nonzero y: x - floor(x/y) y
// and x - fix(x/y) y, rounded once.
math_peer_fn math_peer(const char *name);

#endif
