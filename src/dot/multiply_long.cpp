// Long products of word runs through the exact core's big integers.
#include "dot/word_integer.h"

void multiply_long(const word *a, int na, const word *b, int nb, word *p) {
  big_int x, y;
  set_words(&x, a, static_cast<std::size_t>(na));
  set_words(&y, b, static_cast<std::size_t>(nb));
  const big_int z = product(x, y);
  for (int k = 0; k < na + nb; k++) p[k] = bit_field(z, 64 * static_cast<std::uint64_t>(k), 64);
}
