// The big integers' heap: the C library's, with C++'s report of a refusal.
#include <cstdlib>
#include <new>

#include "exact/bignum.h"

void *big_alloc(std::size_t size) {
  void *block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

void big_free(void *block) noexcept { std::free(block); }
