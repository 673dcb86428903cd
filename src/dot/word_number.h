// Numbers as 64-bit words at exponents that are multiples of 64, so that a
// product of two adds word-aligned into an accumulator.
#ifndef QUORVSUM_WORD_NUMBER_H
#define QUORVSUM_WORD_NUMBER_H

#include <cstddef>
#include <cstdint>

#include "ops/ops.h"

// One number: count words from words[offset] up, lowest first, its
// magnitude sum w[t] * 2^(64 (low + t)); count 0 for zero. kind is the
// exact core's value_kind; the words are set only for a finite value.
struct word_number {
  std::size_t offset;
  std::int32_t count, low;
  unsigned char kind;
  bool negative;
};

// Every row of an operand so converted, with the extent of its finite
// nonzero numbers: low the least word exponent, top the greatest end
// (low + count), most the longest count, and whether any number is not
// finite.
struct word_operand {
  big_vector<word_number> numbers;
  big_vector<std::uint64_t> words;
  std::int32_t low, top, most;
  bool any_nonfinite;
};

// x's rows into *out, each read once; with rows > 0, x's rows hold a
// rows-by-cols matrix column-major, which *out holds row-major.
void convert_operand(const operand &x, std::size_t rows, std::size_t cols, word_operand *out);

// Whether the operand holds no finite nonzero number (low and top unset).
static inline bool no_words(const word_operand &x) { return x.top < x.low; }

#endif
