// Random inputs of the decimal tests, from one seeded generator.
#ifndef QUORVSUM_TESTS_RANDOM_QUORVIN_H
#define QUORVSUM_TESTS_RANDOM_QUORVIN_H

#include <cstdint>
#include <random>
#include <string>

#include "../arith/arith_support.h"

struct random_source {
  std::mt19937_64 rng;
  explicit random_source(std::uint64_t seed) : rng(seed) {}
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  std::uint64_t bits(int count);  // count (0 to 64) random low bits
};

// A canonical Quorvin number of n segments of L bits, as str2quorv makes
// them: segment i is +-c_i * 2^(top - L) with c_0 >= 2^(L-1), for 2^top
// above the value; top from lo to hi. With top below L - 1074 it is cut
// as str2quorv cuts values below the normal range (segment 0 short).
vec random_canonical(random_source &g, int mant_length, int n, int lo, int hi);

// Any doubles: normal-form or not, signs mixed, zeros of both signs,
// subnormal segments, exponents from lo to hi.
vec random_segments(random_source &g, int n, int lo, int hi);

// A decimal text of 1 to max_digits digits, a point somewhere or none,
// and an exponent (in MPFR's syntax too).
std::string random_decimal(random_source &g, int max_digits, int lo_exponent, int hi_exponent);

#endif
