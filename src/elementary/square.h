// Squares and products of big integers in fewer limb products: each
// cross product of a square formed once and doubled, and the products
// that are cut to their top bits at once left without the partial
// products too low to reach the bits kept.
#ifndef QUORVSUM_SQUARE_H
#define QUORVSUM_SQUARE_H

#include "exact/bignum.h"

// *out = x^2; out must not be &x.
void square_into(const big_int &x, big_int *out);
static inline big_int square_of(const big_int &x) {
  big_int r;
  square_into(x, &r);
  return r;
}

// x y for x, y > 0 (y == &x allowed) as *m 2^*s, m of at most p bits
// (p >= 2): m 2^s <= x y < (m + 2) 2^s.
void product_top(const big_int &x, const big_int &y, std::int64_t p, big_int *m, std::int64_t *s);

#endif
