// frexp and ldexp for the values the arithmetic meets most: a normal double
// is split, and a mantissa scaled by a normal power of two, straight from
// the bits. Every other value goes to the C library, so the results are the
// library's for every input.
#ifndef QUORVSUM_SPLIT_DOUBLE_H
#define QUORVSUM_SPLIT_DOUBLE_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/pow2.h"

// As std::frexp: x = m * 2^*e with 0.5 <= |m| < 1, m returned. For an
// infinity or a NaN the C standard leaves frexp's exponent unspecified; it
// is 0 here, as glibc and MinGW's runtime give it, so that every build
// splits them alike whatever runtime it is linked with.
static inline double split_double(double x, int *e) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  if (static_cast<unsigned>(field - 1) < 0x7fe) {  // normal, the common case first
    *e = field - 1022;
    bits = (bits & ~(std::uint64_t{0x7ff} << 52)) | (std::uint64_t{1022} << 52);
    double m;
    std::memcpy(&m, &bits, sizeof m);
    return m;
  }
  if (x == 0.0) {  // either zero is its own mantissa, with exponent 0
    *e = 0;
    return x;
  }
  if (field == 0x7ff) {  // Inf, NaN: the mantissa as frexp returns it
    int ignored;
    *e = 0;
    return std::frexp(x, &ignored);
  }
  return std::frexp(x, e);  // subnormal
}

// As std::ldexp: m * 2^e, rounded once. Where 2^e is a double (normal or
// subnormal) the product is the same correctly rounded value.
static inline double scale_double(double m, int e) {
  if (!pow2_is_double(e)) return std::ldexp(m, e);
  return m * pow2(e);
}

#endif
