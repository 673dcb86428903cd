// Rows the arithmetic tests draw: canonical numbers, any doubles,
// quorvsum's own outputs, and exact values built in MPFR to sit on ties.
#ifndef QUORVSUM_TESTS_OPS_ROWS_H
#define QUORVSUM_TESTS_OPS_ROWS_H

#include <cstddef>

#include "../decimal/random_quorvin.h"
#include "ops_support.h"

// quorvsum of two canonical numbers of n segments (tops from lo to hi):
// a sum in quorvsum's normal form, which overlaps and mixes signs.
vec sum_output(random_source &g, int mant_length, int n, int lo, int hi);

// The mix the random tests draw from, for results of elem_count
// segments: canonical numbers of 1 to elem_count + 3 segments, any
// doubles, quorvsum's outputs, short whole numbers, zeros of either sign,
// and now and then a NaN or an infinity among the segments.
vec any_row(random_source &g, int mant_length, int elem_count);

// m rows, each drawn by draw().
template <class Draw>
rows_of draw_rows(std::size_t m, Draw draw) {
  rows_of rows(m);
  for (vec &r : rows) r = draw();
  return rows;
}

// x = +-m * 2^(top - bits) for a random odd m of exactly bits bits.
void random_odd(random_source &g, long bits, long top, big_float &x);

// The segments with every sign flipped: the value negated.
vec negated(vec q);

#endif
