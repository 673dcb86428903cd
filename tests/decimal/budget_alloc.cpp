// The big integers' heap for the tests: the C library's, with a budget the
// memory tests set, and a count of what is still held, so that a call that
// ran out can be seen to have given back every byte. The rows of a large
// call allocate on several threads at once: the counts are atomic.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "budget_alloc.h"
#include "exact/bignum.h"

namespace {

std::atomic<std::size_t> budget{SIZE_MAX}, block_cap{SIZE_MAX}, held{0}, held_blocks{0};
// Each block starts with its size, so that big_free can count it back.
const std::size_t header = alignof(std::max_align_t);

}  // namespace

void *big_alloc(std::size_t size) {
  if (size > block_cap || size > budget || held > budget - size) throw std::bad_alloc();
  char *block = static_cast<char *>(std::malloc(header + size));
  if (!block) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  held += size;
  held_blocks++;
  return block + header;
}

void big_free(void *p) noexcept {
  if (!p) return;
  char *block = static_cast<char *>(p) - header;
  std::size_t size;
  std::memcpy(&size, block, sizeof size);
  held -= size;
  held_blocks--;
  std::free(block);
}

void set_big_budget(std::size_t bytes) { budget = bytes; }

void set_big_block_cap(std::size_t bytes) { block_cap = bytes; }

std::size_t big_blocks_held() { return held_blocks; }
