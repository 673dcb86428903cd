// Squares of big integers in about half the limb products of a general
// product: each cross product a_i a_j is formed once and doubled.
#ifndef QUORVSUM_SQUARE_H
#define QUORVSUM_SQUARE_H

#include "exact/bignum.h"

// *out = x^2; out must not be &x.
void square_into(const big_int &x, big_int *out);

#endif
