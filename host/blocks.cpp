// The block registry: every byte the host hands out, array data or
// mxCalloc block, is a block here, so that live_blocks/live_bytes see all of
// it and mxFree can tell a known pointer from a stray one.
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "internal.h"

namespace host::detail {
namespace {

struct registry {
  std::unordered_map<void *, block> blocks;
  std::size_t bytes = 0;
  std::size_t limit = SIZE_MAX;
};

// Never destroyed: arrays may still be destroyed from static destructors,
// and orphaned blocks stay reachable (not reported as lost) at exit.
registry &reg() {
  static registry *r = new registry;
  return *r;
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
  void *ptr = std::calloc(bytes == 0 ? 1 : bytes, 1);
  if (!ptr) return nullptr;
  try {
    reg().blocks.emplace(ptr, block{bytes, kind, owner});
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
    call.scoped.insert(ptr);
  } catch (...) {
    release_block(ptr);
    return nullptr;
  }
  call.scoped_bytes += bytes;
  return ptr;
}

block *find_block(const void *ptr) {
  auto it = reg().blocks.find(const_cast<void *>(ptr));
  return it == reg().blocks.end() ? nullptr : &it->second;
}

void release_block(void *ptr) {
  auto it = reg().blocks.find(ptr);
  if (it == reg().blocks.end())
    misuse("internal error: release of unknown block %p", ptr);
  if (it->second.kind == block_kind::call_scoped) {
    current().scoped.erase(ptr);
    current().scoped_bytes -= it->second.bytes;
  }
  reg().bytes -= it->second.bytes;
  reg().blocks.erase(it);
  std::free(ptr);
}

void attach_block(void *ptr, mx_array *owner) {
  block *b = find_block(ptr);
  current().scoped.erase(ptr);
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
  // Copy first: release_block edits the set.
  std::vector<void *> left(current().scoped.begin(), current().scoped.end());
  for (void *ptr : left) release_block(ptr);
}

}  // namespace host::detail

namespace host {

void set_alloc_limit(std::size_t bytes) { detail::reg().limit = bytes; }

std::size_t live_blocks() { return detail::reg().blocks.size(); }

std::size_t live_bytes() { return detail::reg().bytes; }

}  // namespace host
