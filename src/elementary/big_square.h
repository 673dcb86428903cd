// x^2 of a big integer with half the limb products of x * x: the
// exponentials' doublings are squarings of the full width.
#ifndef QUORVSUM_BIG_SQUARE_H
#define QUORVSUM_BIG_SQUARE_H

#include "exact/bignum.h"

// x * x exactly (>= 0).
big_int square_of(const big_int &x);

#endif
