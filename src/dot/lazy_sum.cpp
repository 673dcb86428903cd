// The lazy sum's carries run, and its negative side subtracted.
#include "dot/lazy_sum.h"

namespace {

// x + c + *carry as a word, the carry out (at most 2) into *carry.
word add3(word x, word c, word *carry) {
  const word s = x + c;
  const word t = s + *carry;
  *carry = static_cast<word>(s < c) + static_cast<word>(t < s);
  return t;
}

}  // namespace

accumulator resolve(lazy_sum *s) {
  accumulator a = empty_accumulator(s->w[0], s->base);
  if (s->hi < s->lo) return a;
  // Each side's total lies below 2^64 times its top touched word's weight
  // times the runs, so it ends in the word above that.
  const std::int64_t top = s->hi + 1;
  word carry[2] = {0, 0}, borrow = 0;
  for (std::int64_t k = s->lo; k <= top; k++) {
    const word p = add3(s->w[0][k], s->c[0][k], &carry[0]);
    const word n = add3(s->w[1][k], s->c[1][k], &carry[1]);
    const word d = p - n;
    const word b = static_cast<word>(p < n) | static_cast<word>(d < borrow);
    s->w[0][k] = d - borrow;
    borrow = b;
    s->w[1][k] = s->c[0][k] = s->c[1][k] = 0;
  }
  a.lo = s->lo;
  a.hi = top;
  a.fill = borrow ? ~static_cast<word>(0) : 0;
  return a;
}
