// 2^k for an int k, as the arithmetic defines it: pow of 2.0 and k.
#ifndef QUORVSUM_POW2_H
#define QUORVSUM_POW2_H

#include <cmath>

static inline double pow2(int k) { return std::pow(2.0, static_cast<double>(k)); }

#endif
