// Adding a run of words into the accumulator, and clearing it.
#include "dot/accumulator.h"

namespace {

// Makes [at, at + n) part of [lo, hi]: the words above hi that the run
// reaches take the sign's fill.
void cover(accumulator *s, std::int64_t at, int n) {
  if (s->hi < s->lo) {
    s->lo = at;
    s->hi = at + n - 1;
    s->fill = 0;
    return;
  }
  if (at < s->lo) s->lo = at;
  while (s->hi < at + n - 1) s->w[++s->hi] = s->fill;
}

}  // namespace

void accumulate(accumulator *s, const word *p, int n, std::int64_t at, bool subtract) {
  cover(s, at, n);
  word *w = s->w + at;
  word c = 0;  // the carry, or the borrow
  std::int64_t k = 0;
  if (!subtract) {
    for (; k < n; k++) {
      const word x = w[k] + p[k];
      const word y = x + c;
      c = (x < p[k]) | (y < x);
      w[k] = y;
    }
    for (; c && at + k <= s->hi; k++) c = ++w[k] == 0;
  } else {
    for (; k < n; k++) {
      const word x = w[k] - p[k];
      const word y = x - c;
      c = (w[k] < p[k]) | (x < c);
      w[k] = y;
    }
    for (; c && at + k <= s->hi; k++) c = w[k]-- == 0;
  }
  if (!c) return;
  // The carry reaches the sign: -1 + 1 and 0 - 1 stay a fill, 0 + 1 and
  // -1 - 1 need a word of their own.
  if (subtract == (s->fill == 0)) {
    s->fill = ~s->fill;
  } else {
    s->w[++s->hi] = subtract ? ~static_cast<word>(1) : 1;
  }
}

void clear(accumulator *s) {
  for (std::int64_t k = s->lo; k <= s->hi; k++) s->w[k] = 0;
  s->lo = 0;
  s->hi = -1;
  s->fill = 0;
}
