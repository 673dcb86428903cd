// The decimal tests' stand-in for the big integers' heap (budget_alloc.cpp).
#ifndef QUORVSUM_TESTS_BUDGET_ALLOC_H
#define QUORVSUM_TESTS_BUDGET_ALLOC_H

#include <cstddef>
#include <cstdint>

// Allocations beyond bytes held at once throw std::bad_alloc (SIZE_MAX:
// no budget).
void set_big_budget(std::size_t bytes);

// Single blocks of more than bytes throw std::bad_alloc, however little
// is held (SIZE_MAX: no cap): what one row with a long value needs fails,
// the short rows beside it do not.
void set_big_block_cap(std::size_t bytes);

// Blocks given out and not yet freed.
std::size_t big_blocks_held();

#endif
