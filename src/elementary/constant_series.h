// The constants' series by binary splitting: the sum of n rational terms
// as one fraction of whole numbers, each half of the terms summed alike
// and the two joined by a few products, so that the work goes into a few
// large products and one division instead of n divisions at the full
// precision.
#ifndef QUORVSUM_CONSTANT_SERIES_H
#define QUORVSUM_CONSTANT_SERIES_H

#include "elementary/approx.h"

// pi * 2^w, w >= 0, within 2 units (Chudnovsky's series).
big_int chudnovsky_pi(std::int64_t w);

// e * 2^w, w >= 0, within 2 units (the sum of 1/j!).
big_int e_series(std::int64_t w);

// atan(1/k) (alternating) or atanh(1/k) times 2^w, k >= 2, w >= 0, within
// 2 units.
big_int arc_inverse(std::uint64_t k, std::int64_t w, bool alternating);

#endif
