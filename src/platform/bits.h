// Bit scans on 64-bit words, for every compiler the plug-ins are built
// with: MSVC's intrinsics (clang-cl's too), on the two 32-bit halves where
// the target has no 64-bit scan; GCC's and clang's builtins; a plain
// binary search elsewhere. QV_BITS_PORTABLE forces the plain search, so
// that tests reach it on every compiler.
#ifndef QUORVSUM_PLATFORM_BITS_H
#define QUORVSUM_PLATFORM_BITS_H

#include <cstdint>

#if defined(QV_BITS_PORTABLE)
#define QV_BITS_SEARCH 1
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_ARM64))
#include <intrin.h>
#define QV_BITS_MSVC64 1
#elif defined(_MSC_VER)
#include <intrin.h>
#define QV_BITS_MSVC32 1
#elif defined(__GNUC__)
#define QV_BITS_BUILTIN 1
#else
#define QV_BITS_SEARCH 1
#endif

// The number of zero bits above the highest set bit of x; x != 0.
static inline int leading_zeros64(std::uint64_t x) {
#if defined(QV_BITS_BUILTIN)
  return __builtin_clzll(x);
#elif defined(QV_BITS_MSVC64)
  unsigned long i;
  _BitScanReverse64(&i, x);
  return 63 - static_cast<int>(i);
#elif defined(QV_BITS_MSVC32)
  unsigned long i;
  if (_BitScanReverse(&i, static_cast<unsigned long>(x >> 32))) return 31 - static_cast<int>(i);
  _BitScanReverse(&i, static_cast<unsigned long>(x));
  return 63 - static_cast<int>(i);
#else
  int n = 0;
  for (int step = 32; step; step /= 2)
    if (!(x >> (64 - step))) {  // the top step bits are all zero
      n += step;
      x <<= step;
    }
  return n;
#endif
}

// The number of zero bits below the lowest set bit of x; x != 0.
static inline int trailing_zeros64(std::uint64_t x) {
#if defined(QV_BITS_BUILTIN)
  return __builtin_ctzll(x);
#elif defined(QV_BITS_MSVC64)
  unsigned long i;
  _BitScanForward64(&i, x);
  return static_cast<int>(i);
#elif defined(QV_BITS_MSVC32)
  unsigned long i;
  if (_BitScanForward(&i, static_cast<unsigned long>(x))) return static_cast<int>(i);
  _BitScanForward(&i, static_cast<unsigned long>(x >> 32));
  return 32 + static_cast<int>(i);
#else
  int n = 0;
  for (int step = 32; step; step /= 2)
    if (!(x << (64 - step))) {  // the low step bits are all zero
      n += step;
      x >>= step;
    }
  return n;
#endif
}

#endif
