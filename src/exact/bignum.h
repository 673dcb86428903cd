// The big integers of the exact core: Boost.Multiprecision's cpp_int, with
// its limbs from big_alloc. The work on them never holds host memory while
// a big integer lives, and a failed allocation throws std::bad_alloc, which
// guarded (below) catches once every destructor has run: so no host error
// ever leaves a frame that still owns an object, and nothing is left
// allocated either way.
#ifndef QUORVSUM_BIGNUM_H
#define QUORVSUM_BIGNUM_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

// size bytes from the C heap, or std::bad_alloc; and their release. In a
// file of their own, so that a test can link a budgeted pair instead.
void *big_alloc(std::size_t size);
void big_free(void *block) noexcept;

// The allocator interface Boost and the standard containers ask for; it
// holds no state.
template <typename T>
struct big_allocator {
  typedef T value_type;
  big_allocator() = default;
  template <typename U>
  big_allocator(const big_allocator<U> &) {}
  T *allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T *>(big_alloc(n * sizeof(T)));
  }
  void deallocate(T *p, std::size_t) noexcept { big_free(p); }
};
template <typename T, typename U>
bool operator==(const big_allocator<T> &, const big_allocator<U> &) { return true; }
template <typename T, typename U>
bool operator!=(const big_allocator<T> &, const big_allocator<U> &) { return false; }

// Values of up to inline_bits bits live inside the big integer, with no
// heap block: the short numbers of a conversion or a row would otherwise
// take and free a block at nearly every step.
enum { inline_bits = 512 };
typedef boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    inline_bits, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
    big_allocator<boost::multiprecision::limb_type>>>
    big_int;

// A signed integer of at most `bits` bits held in place, with no heap at
// all: the short numbers' path, where an allocation would cost more than
// the arithmetic. Its operations cost with its size, so short sums take
// the narrow one and only longer ones the wide one.
template <unsigned bits>
using fixed_int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    bits, bits, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;
enum { narrow_bits = 256, wide_bits = 512 };

// Scratch arrays of the work on big integers, from the same heap.
template <typename T>
using big_vector = std::vector<T, big_allocator<T>>;

// Bits of |x|: 0 for zero, else the position of the top bit plus one.
template <typename integer>
static inline std::int64_t bit_length(const integer &x) {
  if (x.is_zero()) return 0;
  return static_cast<std::int64_t>(boost::multiprecision::msb(x)) + 1;
}

// How a piece of work on big integers ended: done, with a result too long
// to give (an exact text), or out of memory.
enum conversion { converted, too_long, out_of_memory };

// work(), a callable that returns a conversion, with a failed allocation
// as out_of_memory. Every object the work made is gone by then and the
// guard holds none, so its caller reports the outcome through the host
// once this frame is left.
template <typename work_fn>
conversion guarded(work_fn work) {
  try {
    return work();
  } catch (const std::bad_alloc &) {
    return out_of_memory;
  }
}

#endif
