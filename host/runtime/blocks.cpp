// The block registry: every byte the host hands out, array data or
// mxCalloc block, is a block here, so that live_blocks/live_bytes see all of
// it and mxFree can tell a known pointer from a stray one.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "block_table.h"
#include "internal.h"

namespace host::detail {
namespace {

struct registry {
  block_table blocks;
  std::size_t bytes = 0;
  std::size_t limit = SIZE_MAX;
  // Every call-scoped block the running call was given, freed or not: at
  // its end those still call-scoped are released. Kept between calls so
  // that its storage is reused.
  std::vector<void *> given;
};

// Never destroyed: arrays may still be destroyed from static destructors,
// and orphaned blocks stay reachable (not reported as lost) at exit.
registry &reg() {
  static registry *r = new registry;
  return *r;
}

// Reached through a pointer the compiler cannot see through, so that it
// does not fold malloc and this memset back into calloc.
void *(*volatile clear_bytes)(void *, int, std::size_t) = std::memset;

// Small blocks through malloc and memset, which glibc serves from its
// per-thread cache (calloc bypasses it); large ones through calloc, which
// can take fresh zero pages instead of writing them.
void *zeroed(std::size_t bytes) {
  if (bytes > 16384) return std::calloc(bytes, 1);
  void *ptr = std::malloc(bytes);
  if (ptr) clear_bytes(ptr, 0, bytes);
  return ptr;
}

}  // namespace

bool checked_mul(std::size_t n, std::size_t size, std::size_t &out) {
  if (size != 0 && n > SIZE_MAX / size) return false;
  out = n * size;
  return true;
}

void *new_block(std::size_t bytes, block_kind kind, mx_array *owner) noexcept {
  // calloc's own limit; larger requests can only fail.
  if (bytes > static_cast<std::size_t>(PTRDIFF_MAX)) return nullptr;
  void *ptr = zeroed(bytes == 0 ? 1 : bytes);
  if (!ptr) return nullptr;
  try {
    reg().blocks.insert(ptr, block{bytes, kind, owner});
  } catch (...) {
    std::free(ptr);
    return nullptr;
  }
  reg().bytes += bytes;
  return ptr;
}

void *new_call_block(std::size_t n, std::size_t size) noexcept {
  call_state &call = current();
  std::size_t bytes = 0;
  if (!checked_mul(n, size, bytes)) return nullptr;
  std::size_t limit = reg().limit;
  if (call.scoped_bytes > limit || bytes > limit - call.scoped_bytes)
    return nullptr;
  void *ptr = new_block(bytes, block_kind::call_scoped, nullptr);
  if (!ptr) return nullptr;
  try {
    reg().given.push_back(ptr);
  } catch (...) {
    release_block(ptr);
    return nullptr;
  }
  call.scoped_count++;
  call.scoped_bytes += bytes;
  return ptr;
}

block *find_block(const void *ptr) {
  return reg().blocks.find(ptr);
}

// Releases ptr, whose registry entry is b.
static void release_found(void *ptr, block *b) {
  if (b->kind == block_kind::call_scoped) {
    current().scoped_count--;
    current().scoped_bytes -= b->bytes;
  }
  reg().bytes -= b->bytes;
  reg().blocks.erase(ptr);
  std::free(ptr);
}

void release_block(void *ptr) {
  block *b = reg().blocks.find(ptr);
  if (!b) misuse("internal error: release of unknown block %p", ptr);
  release_found(ptr, b);
}

void attach_block(void *ptr, mx_array *owner) {
  block *b = find_block(ptr);
  current().scoped_count--;
  current().scoped_bytes -= b->bytes;
  b->kind = block_kind::array_data;
  b->owner = owner;
}

void orphan_block(void *ptr) {
  block *b = find_block(ptr);
  b->kind = block_kind::orphan;
  b->owner = nullptr;
}

void release_call_blocks() {
  // A block freed during the call may have been given again at the same
  // address, so an address can stand twice: the registry decides.
  for (void *ptr : reg().given) {
    block *b = find_block(ptr);
    if (b && b->kind == block_kind::call_scoped) release_found(ptr, b);
  }
  reg().given.clear();
}

}  // namespace host::detail

namespace host {

void set_alloc_limit(std::size_t bytes) { detail::reg().limit = bytes; }

std::size_t live_blocks() { return detail::reg().blocks.size(); }

std::size_t live_bytes() { return detail::reg().bytes; }

}  // namespace host
