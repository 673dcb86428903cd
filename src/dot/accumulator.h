// An exact sum in two's complement words, word k weighing 2^(64 (base + k)),
// that tracks the words it has touched: adding a run of words costs its
// length and the carry past it, clearing and rounding only the words used.
#ifndef QUORVSUM_ACCUMULATOR_H
#define QUORVSUM_ACCUMULATOR_H

#include <cstddef>
#include <cstdint>

#include "dot/word_ops.h"
#include "ops/ops.h"

// Words [lo, hi] hold the value's low part and every word above hi is
// fill (0 or all ones): the sign. Words outside [lo, hi] are 0 in memory.
// Empty (value 0) when hi < lo.
struct accumulator {
  word *w;
  std::int64_t lo, hi;
  word fill;
  std::int32_t base;
};

// Words the accumulator of values whose runs lie within [low, top) words
// needs: the runs, a word for the carries of up to 2^64 of them, and room
// for the sign's word and the magnitude's.
static inline std::size_t accumulator_words(std::int64_t low, std::int64_t top) {
  return static_cast<std::size_t>(top - low) + 3;
}

// An empty accumulator over w, which must be zero.
static inline accumulator empty_accumulator(word *w, std::int32_t base) {
  return accumulator{w, 0, -1, 0, base};
}

// The value += (or -= where subtract) the run p of n words at word offset
// at (from base); the run must lie within the accumulator's words.
void accumulate(accumulator *s, const word *p, int n, std::int64_t at, bool subtract);

// The value made 0, at the cost of the words touched.
void clear(accumulator *s);

// The value's nearest form as row i of r; scratch has room for
// rounding_words(r) words. Throws std::bad_alloc only for results longer
// than a fixed integer holds.
void round_accumulator(const accumulator &s, word *scratch, const result_rows &r, std::size_t i);

// The words kept below the top one to round to r's precision: those below
// them can only be sticky.
static inline std::size_t rounding_words(const result_rows &r) {
  return static_cast<std::size_t>(static_cast<std::int64_t>(r.mant_length) * r.elem_count / 64 + 2);
}

#endif
