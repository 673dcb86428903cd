// The comparisons whose outcome for a NaN differs between builds. The
// older-interface builds were compiled so that these ordered tests came out
// true for an unordered (NaN) operand; every other build, and every other
// comparison, follows IEEE rules.
#ifndef QUORVSUM_IEEE_TESTS_H
#define QUORVSUM_IEEE_TESTS_H

#ifndef QV_NAN_UNORDERED_TRUE
#error "build switches missing: configure through build/variants.cmake"
#endif

// x > y, or true for a NaN in the older-interface builds.
static inline bool greater_or_unordered(double x, double y) {
  return x > y || (QV_NAN_UNORDERED_TRUE && (x != x || y != y));
}

// x >= y, or true for a NaN in the older-interface builds.
static inline bool at_least_or_unordered(double x, double y) {
  return x >= y || (QV_NAN_UNORDERED_TRUE && (x != x || y != y));
}

// x == 0.0, or true for a NaN in the older-interface builds.
static inline bool zero_or_unordered(double x) {
  return x == 0.0 || (QV_NAN_UNORDERED_TRUE && x != x);
}

#endif
