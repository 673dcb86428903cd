// Stands in for MSVC's <intrin.h> in tests/platform/bits_msvc.cpp: its
// four bit scans as Microsoft documents them. Each stores in *index the
// position of the highest (Reverse) or lowest (Forward) set bit of mask and
// returns 1; for a zero mask it returns 0 and *index is undefined (99
// here, so that a count made from it shows). Windows' unsigned long has 32
// bits: the 32-bit scans see only the low 32 bits of their mask.
#ifndef QUORVSUM_TESTS_MSVC_INTRIN_H
#define QUORVSUM_TESTS_MSVC_INTRIN_H

#include <cstdint>

static inline unsigned char _BitScanReverse64(unsigned long *index, std::uint64_t mask) {
  if (!mask) {
    *index = 99;
    return 0;
  }
  unsigned long i = 63;
  while (!((mask >> i) & 1)) i--;
  *index = i;
  return 1;
}

static inline unsigned char _BitScanForward64(unsigned long *index, std::uint64_t mask) {
  if (!mask) {
    *index = 99;
    return 0;
  }
  unsigned long i = 0;
  while (!((mask >> i) & 1)) i++;
  *index = i;
  return 1;
}

static inline unsigned char _BitScanReverse(unsigned long *index, unsigned long mask) {
  return _BitScanReverse64(index, mask & 0xffffffffu);
}

static inline unsigned char _BitScanForward(unsigned long *index, unsigned long mask) {
  return _BitScanForward64(index, mask & 0xffffffffu);
}

#endif
