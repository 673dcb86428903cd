// The registries' table: pointer to value, open addressing with linear
// probing and a multiplicative hash, so that registering and dropping an
// entry allocates nothing in the common case and a lookup costs no
// division (a MEX call makes several changes and many lookups).
#ifndef QUORVSUM_HOST_BLOCK_TABLE_H
#define QUORVSUM_HOST_BLOCK_TABLE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "internal.h"

namespace host::detail {

template <class Value>
class pointer_table {
 public:
  pointer_table() : slots_(1024) {}

  // Registers ptr; throws std::bad_alloc when the table cannot grow.
  void insert(const void *ptr, const Value &b) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    slot &s = slots_[free_slot_for(ptr)];
    if (!s.ptr) used_++;  // a tombstone is reused without changing used_
    s = slot{ptr, b};
    size_++;
  }

  Value *find(const void *ptr) {
    slot *s = locate(ptr);
    return s ? &s->b : nullptr;
  }

  // Drops ptr; nothing when it is not registered.
  void erase(const void *ptr) {
    slot *s = locate(ptr);
    if (!s) return;
    s->ptr = tombstone();
    size_--;
  }

  std::size_t size() const { return size_; }

 private:
  struct slot {
    const void *ptr = nullptr;
    Value b;
  };

  static const void *tombstone() { return reinterpret_cast<const void *>(std::uintptr_t{1}); }

  std::size_t home(const void *ptr) const {
    std::uint64_t x = reinterpret_cast<std::uintptr_t>(ptr) >> 4;
    x *= 0x9E3779B97F4A7C15ull;  // spreads the low bits of aligned addresses
    return static_cast<std::size_t>(x >> 20) & (slots_.size() - 1);
  }

  slot *locate(const void *ptr) {
    for (std::size_t i = home(ptr);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].ptr == ptr) return &slots_[i];
      if (!slots_[i].ptr) return nullptr;
    }
  }

  std::size_t free_slot_for(const void *ptr) const {
    std::size_t i = home(ptr);
    while (slots_[i].ptr && slots_[i].ptr != tombstone()) i = (i + 1) & (slots_.size() - 1);
    return i;
  }

  // Tombstones dropped, and twice the slots when the entries alone fill a
  // quarter of them: churn alone never makes the table bigger.
  void grow() {
    const std::size_t slots = (size_ + 1) * 4 > slots_.size() ? slots_.size() * 2 : slots_.size();
    std::vector<slot> old(slots);
    old.swap(slots_);
    used_ = 0;
    size_ = 0;
    for (const slot &s : old)
      if (s.ptr && s.ptr != tombstone()) insert(s.ptr, s.b);
  }

  std::vector<slot> slots_;
  std::size_t used_ = 0;  // slots holding an entry or a tombstone
  std::size_t size_ = 0;  // entries
};

using block_table = pointer_table<block>;

}  // namespace host::detail

#endif
