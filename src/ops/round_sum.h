// The nearest form of an exact sum of terms.
#ifndef QUORVSUM_ROUND_SUM_H
#define QUORVSUM_ROUND_SUM_H

#include "ops/ops.h"

// The sum of terms (count of them, highest first) in its nearest form of
// r's shape, as row i of r.
void round_sum(const term *terms, std::size_t count, const result_rows &r, std::size_t i);

#endif
