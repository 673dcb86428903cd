// The nearest form of an exact sum of terms.
#ifndef QUORVSUM_ROUND_SUM_H
#define QUORVSUM_ROUND_SUM_H

#include "ops/operand_rows.h"

// The sum of terms (count of them, highest first) in its nearest form of
// r's shape, as row i of r.
void round_sum(const term *terms, std::size_t count, const result_rows &r, std::size_t i);

// The same for the sum of lists (n of them, at least one term in all)
// where their terms lie close enough together to be summed in a fixed
// integer; false, with nothing written, where they do not.
bool round_fixed_sum(const term_list *lists, int n, const result_rows &r, std::size_t i);

#endif
