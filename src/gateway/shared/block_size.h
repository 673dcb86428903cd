// Sizes of the blocks the plug-in asks its host for, and offsets into them,
// reckoned so that they never wrap. In a 32-bit build a size_t stops short
// of 4 GiB, and a picture of elem_count rows of mant_length bytes, or a
// vector of 2^30 doubles, can need more.
//
// The counts the plug-in works with are ints of 0 or more, and such an int
// plus one always fits a size_t; only products need the checks here.
#ifndef QUORVSUM_BLOCK_SIZE_H
#define QUORVSUM_BLOCK_SIZE_H

#include <stddef.h>
#include <stdint.h>

#include "gateway/shared/mex_api.h"

// a * b, or SIZE_MAX when the product does not fit a size_t: no block can
// have that many bytes, so no offset into one can be that large either.
static inline size_t size_product(size_t a, size_t b) {
  return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b;
}

// A zero-filled block of count elements of each bytes, from mxCalloc. One
// whose size does not fit a size_t cannot be had: the host is asked for the
// largest size there is instead, and refuses it with its out-of-memory
// error, as it refuses any block beyond its memory.
static inline void *zeroed_block(size_t count, size_t each) {
  if (size_product(count, each) == SIZE_MAX) return mxCalloc(SIZE_MAX, 1);
  return mxCalloc(count, each);
}

#endif
