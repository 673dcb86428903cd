// Runs of 64-bit words as the exact core's integers and back: the limbs
// are those words on 64-bit builds and their halves on 32-bit ones.
#ifndef QUORVSUM_WORD_INTEGER_H
#define QUORVSUM_WORD_INTEGER_H

#include <cstddef>

#include "dot/word_ops.h"
#include "exact/exact.h"

// x = the n words, lowest first; x must hold 64 n bits.
template <typename integer>
void set_words(integer *x, const word *w, std::size_t n) {
  typedef boost::multiprecision::limb_type limb;
  const std::size_t per = sizeof(word) / sizeof(limb);
  const unsigned limbs = static_cast<unsigned>(n * per);
  x->backend().resize(limbs, limbs);
  limb *l = x->backend().limbs();
  for (std::size_t k = 0; k < n; k++)
    for (std::size_t j = 0; j < per; j++)
      l[k * per + j] = static_cast<limb>(w[k] >> (64 / per * j));
  x->backend().normalize();
}

// p (na + nb words) = a * b by the exact core's product, which splits
// long operands (Karatsuba) where the schoolbook costs na * nb words.
// Throws std::bad_alloc.
void multiply_long(const word *a, int na, const word *b, int nb, word *p);

// Runs at least this long multiply faster through multiply_long.
enum { long_product_words = 96 };

#endif
