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

// p (na + nb words) = a (na words) * b (nb words), schoolbook.
static inline void multiply_runs(const word *a, int na, const word *b, int nb, word *p) {
  for (int t = 0; t < nb; t++) p[t] = 0;
  for (int i = 0; i < na; i++) {
    word carry = 0;
    for (int j = 0; j < nb; j++) {
      word hi, lo;
      multiply_words(a[i], b[j], &hi, &lo);
      lo += carry;
      hi += lo < carry;
      lo += p[i + j];
      hi += lo < p[i + j];  // hi stays below 2^64 - 1 before either carry
      p[i + j] = lo;
      carry = hi;
    }
    p[i + nb] = carry;
  }
}

#endif
