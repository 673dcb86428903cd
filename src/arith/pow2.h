// 2^k for an int k: the double that pow(2.0, k) gives, built from its bits.
// pow is exact wherever 2^k is a double and rounds the rest to 0 or
// infinity; the table of the test suite holds the two to the same value for
// every int.
#ifndef QUORVSUM_POW2_H
#define QUORVSUM_POW2_H

#include <cstdint>
#include <cstring>
#include <limits>

static inline double pow2(int k) {
  std::uint64_t bits;
  if (k > 1023) return std::numeric_limits<double>::infinity();
  if (k >= -1022) {
    bits = static_cast<std::uint64_t>(k + 1023) << 52;  // normal: biased exponent
  } else if (k >= -1074) {
    bits = std::uint64_t{1} << (k + 1074);  // subnormal: one mantissa bit
  } else {
    return 0.0;  // below half the smallest subnormal; 2^-1075 ties to even, 0
  }
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Whether 2^k is a double (normal or subnormal): then x * pow2(k) is the
// correctly rounded x * 2^k, as ldexp(x, k) gives it.
static inline bool pow2_is_double(int k) { return k >= -1074 && k <= 1023; }

#endif
