// The bit scans of src/platform/bits.h as each of its branches builds them.
// The header picks one branch per translation unit, so each form comes
// from a file of its own.
#ifndef QUORVSUM_TESTS_BIT_SCANS_H
#define QUORVSUM_TESTS_BIT_SCANS_H

#include <cstdint>

struct bit_scans {
  const char *name;
  int (*leading_zeros)(std::uint64_t x);
  int (*trailing_zeros)(std::uint64_t x);
};

extern const bit_scans native_scans;    // what this compiler gets
extern const bit_scans portable_scans;  // the plain search (bits_portable.cpp)
extern const bit_scans msvc64_scans;    // MSVC, 64-bit target (bits_msvc.cpp)
extern const bit_scans msvc32_scans;    // MSVC, 32-bit target (bits_msvc.cpp)

#endif
