// Square roots with their remainders, in about the time of a division of
// half the length: the top half's root, then one quotient for the rest.
#ifndef QUORVSUM_ROOT_REM_H
#define QUORVSUM_ROOT_REM_H

#include "exact/exact.h"

// *s = floor(sqrt(n)) and *r = n - s^2, for n >= 0.
void root_rem(const big_int &n, big_int *s, big_int *r);

#endif
