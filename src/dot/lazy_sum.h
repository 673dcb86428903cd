// An exact sum of positive runs of words that defers every carry: each
// word's carries are counted in a word of their own, so adding a run costs
// its length with no carry chain, and the negative runs go into a sum of
// their own. Resolved once, into the accumulator's form, to be rounded.
#ifndef QUORVSUM_LAZY_SUM_H
#define QUORVSUM_LAZY_SUM_H

#include "dot/accumulator.h"

// Side 0 sums the positive runs, side 1 the negative ones: words w and
// carry counts c, c[k] carried into word k; runs touched [lo, hi] (hi < lo
// for none). Every word is 0 outside the touched ones.
struct lazy_sum {
  word *w[2], *c[2];
  std::int64_t lo, hi;
  std::int32_t base;
};

// The words a lazy sum takes where an accumulator takes `words`.
static inline std::size_t lazy_sum_words(std::size_t words) { return 4 * words; }

// An empty lazy sum over room (lazy_sum_words(words) zero words).
static inline lazy_sum empty_lazy_sum(word *room, std::size_t words, std::int32_t base) {
  return lazy_sum{{room, room + words}, {room + 2 * words, room + 3 * words}, 0, -1, base};
}

// The value += (or -= where negative) the run p of n words at word offset
// at: fewer than 2^63 runs, each within the words the sum was made for.
static inline void lazy_add(lazy_sum *s, const word *p, int n, std::int64_t at, bool negative) {
  word *w = s->w[negative] + at, *c = s->c[negative] + at + 1;
  for (int t = 0; t < n; t++) {
    const word x = w[t] + p[t];
    c[t] += x < p[t];
    w[t] = x;
  }
  if (at < s->lo) s->lo = at;
  if (at + n - 1 > s->hi) s->hi = at + n - 1;
}

// The value as an accumulator in the positive side's words, every other
// word of the sum left 0; clear() of the accumulator then empties both.
accumulator resolve(lazy_sum *s);

#endif
