// The big integers of the decimal conversions: Boost.Multiprecision's
// cpp_int, with its limbs in call-scoped host memory (mxCalloc). An error
// or a failed allocation ends a MEX call without running destructors; the
// host then reclaims every block the call still holds, so no path leaks,
// and running out of memory is the host's own out-of-memory error.
#ifndef QUORVSUM_BIGNUM_H
#define QUORVSUM_BIGNUM_H

#include <cstddef>
#include <cstdint>

#include <boost/multiprecision/cpp_int.hpp>

#include "gateway/mex_api.h"

// The allocator interface Boost asks for; it holds no state.
template <typename T>
struct host_allocator {
  typedef T value_type;
  host_allocator() = default;
  template <typename U>
  host_allocator(const host_allocator<U> &) {}
  T *allocate(std::size_t n) { return static_cast<T *>(mxCalloc(n, sizeof(T))); }
  void deallocate(T *p, std::size_t) { mxFree(p); }
};
template <typename T, typename U>
bool operator==(const host_allocator<T> &, const host_allocator<U> &) { return true; }
template <typename T, typename U>
bool operator!=(const host_allocator<T> &, const host_allocator<U> &) { return false; }

typedef boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    0, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
    host_allocator<boost::multiprecision::limb_type>>>
    big_int;

// Bits of |x|: 0 for zero, else the position of the top bit plus one.
static inline std::int64_t bit_length(const big_int &x) {
  if (x.is_zero()) return 0;
  return static_cast<std::int64_t>(boost::multiprecision::msb(x)) + 1;
}

#endif
