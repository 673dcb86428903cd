// Square roots of big integers.
#ifndef QUORVSUM_SQUARE_ROOT_H
#define QUORVSUM_SQUARE_ROOT_H

#include "exact/exact.h"

// floor(sqrt(n)) for n >= 0.
big_int integer_root(const big_int &n);

// sqrt(x * 2^base) for x > 0 as scaled, with at least bits + 2 bits in v->x.
void scaled_root(const big_int &x, std::int64_t base, std::int64_t bits, scaled *v);

#endif
