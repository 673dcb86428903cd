// Word arithmetic of the accumulator: a 64 x 64 bit product on compilers
// with a 128-bit integer and from 32-bit halves on the others (i386, cl).
#ifndef QUORVSUM_WORD_OPS_H
#define QUORVSUM_WORD_OPS_H

#include <cstdint>

typedef std::uint64_t word;

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 double_word;
#endif

// *hi * 2^64 + *lo = a * b.
static inline void multiply_words(word a, word b, word *hi, word *lo) {
#if defined(__SIZEOF_INT128__)
  const double_word p = static_cast<double_word>(a) * b;
  *lo = static_cast<word>(p);
  *hi = static_cast<word>(p >> 64);
#else
  const word mask = 0xffffffffu;
  const word a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
  const word p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const word mid = (p00 >> 32) + (p01 & mask) + (p10 & mask);  // below 3 * 2^32
  *lo = (mid << 32) | (p00 & mask);
  *hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
#endif
}

// (c2, c1, c0) += x * y: a column's three words in registers.
static inline void add_product(word x, word y, word *c0, word *c1, word *c2) {
  word hi, lo;
  multiply_words(x, y, &hi, &lo);
  *c0 += lo;
  hi += *c0 < lo;  // hi stays below 2^64 - 1 before the carry
  *c1 += hi;
  *c2 += *c1 < hi;
}

// p (na + nb words) = a (na words) * b (nb words), na and nb at least 1,
// a column of p at a time: the column's products add into three words in
// registers, with no carry chain through memory.
static inline void multiply_runs(const word *a, int na, const word *b, int nb, word *p) {
  word c0 = 0, c1 = 0, c2 = 0;
  for (int t = 0; t < na + nb - 1; t++) {
    const int first = t < nb ? 0 : t - nb + 1, last = t < na ? t : na - 1;
    for (int i = first; i <= last; i++) {
      add_product(a[i], b[t - i], &c0, &c1, &c2);
    }
    p[t] = c0;
    c0 = c1;
    c1 = c2;
    c2 = 0;
  }
  p[na + nb - 1] = c0;
}

#if defined(__GNUC__)
#define QV_UNROLL _Pragma("GCC unroll 8")
#else
#define QV_UNROLL
#endif

// The same for na and nb known at compile time (1 to 5): one column's
// product into c0, c1, c2, every loop unrolled.
template <int na, int nb>
static inline void multiply_short(const word *a, const word *b, word *p) {
  word c0 = 0, c1 = 0, c2 = 0;
  QV_UNROLL
  for (int t = 0; t < na + nb - 1; t++) {
    QV_UNROLL
    for (int i = 0; i < na; i++) {
      if (t - i < 0 || t - i >= nb) continue;
      add_product(a[i], b[t - i], &c0, &c1, &c2);
    }
    p[t] = c0;
    c0 = c1;
    c1 = c2;
    c2 = 0;
  }
  p[na + nb - 1] = c0;
}

#endif
