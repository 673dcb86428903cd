// Four doubles at a time with AVX2: the lane operations the vector kernels
// (segment_kernels.h, carry_lookahead.h) are written in. Include it only
// between QV_TARGET_BEGIN("avx2,fma") and QV_TARGET_END. A lane mask is
// an unsigned with bit l for lane l.
#ifndef QUORVSUM_LANES_AVX2_H
#define QUORVSUM_LANES_AVX2_H

#include <immintrin.h>

struct lanes_avx2 {
  using vec = __m256d;
  enum : unsigned { width = 4, all = 0xf };

  // Vectors a group of the carry lookahead holds in the 16 registers.
  enum : unsigned { group_vectors = 2 };

  static vec zero() { return _mm256_setzero_pd(); }
  static vec set1(double x) { return _mm256_set1_pd(x); }
  static double first(vec v) { return _mm256_cvtsd_f64(v); }
  static vec load(const double *p) { return _mm256_loadu_pd(p); }
  static void store(double *p, vec v) { _mm256_storeu_pd(p, v); }
  // Lanes count and up are +0.0 and are not read (0 < count < width).
  static __m256i first_lanes(int count) {
    return _mm256_cmpgt_epi64(_mm256_set1_epi64x(count), _mm256_setr_epi64x(0, 1, 2, 3));
  }
  static vec load_first(const double *p, int count) {
    return _mm256_maskload_pd(p, first_lanes(count));
  }
  static void store_first(double *p, vec v, int count) {
    _mm256_maskstore_pd(p, first_lanes(count), v);
  }

  static vec add(vec a, vec b) { return _mm256_add_pd(a, b); }
  static vec sub(vec a, vec b) { return _mm256_sub_pd(a, b); }
  static vec mul(vec a, vec b) { return _mm256_mul_pd(a, b); }
  // a * b + c, rounded once.
  static vec fma(vec a, vec b, vec c) { return _mm256_fmadd_pd(a, b, c); }
  static vec trunc(vec a) { return _mm256_round_pd(a, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
  static vec magnitude(vec a) {
    return _mm256_and_pd(a, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff)));
  }
  // x + y, or x + x where x is NaN: sum_keeping_left_nan, lane by lane.
  static vec sum_keeping_left_nan(vec x, vec y) {
    const vec nan = _mm256_cmp_pd(x, x, _CMP_UNORD_Q);
    return _mm256_blendv_pd(_mm256_add_pd(x, y), _mm256_add_pd(x, x), nan);
  }
  // cur's lanes 1..3, then prev's lane 0: each lane gets its right neighbour.
  static vec shift_in(vec cur, vec prev) {
    return _mm256_shuffle_pd(cur, _mm256_permute2f128_pd(cur, prev, 0x21), 0x5);
  }

  static unsigned bits(vec m) { return static_cast<unsigned>(_mm256_movemask_pd(m)); }
  static unsigned less(vec a, vec b) { return bits(_mm256_cmp_pd(a, b, _CMP_LT_OQ)); }
  static unsigned at_least(vec a, vec b) { return bits(_mm256_cmp_pd(a, b, _CMP_GE_OQ)); }
  static unsigned not_less(vec a, vec b) { return bits(_mm256_cmp_pd(a, b, _CMP_NLT_UQ)); }
  static unsigned not_greater(vec a, vec b) { return bits(_mm256_cmp_pd(a, b, _CMP_NGT_UQ)); }
  static unsigned not_equal(vec a, vec b) { return bits(_mm256_cmp_pd(a, b, _CMP_NEQ_UQ)); }
  // Lanes where w is zero, or tiny < x < limit (x not NaN).
  static unsigned within(vec w, vec x, vec tiny, vec limit) {
    const vec inside = _mm256_and_pd(_mm256_cmp_pd(x, tiny, _CMP_GT_OQ),
                                     _mm256_cmp_pd(x, limit, _CMP_LT_OQ));
    return bits(_mm256_or_pd(inside, _mm256_cmp_pd(w, _mm256_setzero_pd(), _CMP_EQ_OQ)));
  }
  static vec select(unsigned mask, vec if_set, vec if_clear) {
    const __m256i lane = _mm256_setr_epi64x(1, 2, 4, 8);
    const __m256i set = _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(mask), lane), lane);
    return _mm256_blendv_pd(if_clear, if_set, _mm256_castsi256_pd(set));
  }

  // 64-bit integers a lane, for exponents.
  using ints = __m256i;
  static ints set1_int(long long x) { return _mm256_set1_epi64x(x); }
  static ints sub_ints(ints a, ints b) { return _mm256_sub_epi64(a, b); }
  static int first_int(ints a) { return _mm_cvtsi128_si32(_mm256_castsi256_si128(a)); }
  static ints shift_in_ints(ints cur, ints prev) {
    return _mm256_castpd_si256(shift_in(_mm256_castsi256_pd(cur), _mm256_castsi256_pd(prev)));
  }
  static unsigned equal_zero(vec x) {
    return bits(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_EQ_OQ));
  }
  // x = m * 2^e as frexp splits it, where x is zero or a normal double: *ok
  // gets those lanes. The mantissa from the bits with the exponent field
  // set to 1022, e from the field.
  static vec split(vec x, ints *e, unsigned *ok) {
    const __m256i bits64 = _mm256_castpd_si256(x);
    const __m256i field =
        _mm256_and_si256(_mm256_srli_epi64(bits64, 52), _mm256_set1_epi64x(0x7ff));
    const __m256i zero = _mm256_castpd_si256(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_EQ_OQ));
    const __m256i normal = _mm256_and_si256(_mm256_cmpgt_epi64(field, _mm256_setzero_si256()),
                                            _mm256_cmpgt_epi64(_mm256_set1_epi64x(0x7ff), field));
    *ok = bits(_mm256_castsi256_pd(_mm256_or_si256(zero, normal)));
    *e = _mm256_andnot_si256(zero, _mm256_sub_epi64(field, _mm256_set1_epi64x(1022)));
    const __m256i fraction = _mm256_andnot_si256(_mm256_set1_epi64x(0x7ff0000000000000), bits64);
    const vec m =
        _mm256_castsi256_pd(_mm256_or_si256(fraction, _mm256_set1_epi64x(0x3fe0000000000000)));
    return _mm256_blendv_pd(m, x, _mm256_castsi256_pd(zero));
  }
  // 2^k from its bits, where it is a normal double: *ok gets those lanes.
  static vec power(ints k, unsigned *ok) {
    const __m256i normal = _mm256_and_si256(_mm256_cmpgt_epi64(k, _mm256_set1_epi64x(-1023)),
                                            _mm256_cmpgt_epi64(_mm256_set1_epi64x(1024), k));
    *ok = bits(_mm256_castsi256_pd(normal));
    const __m256i biased = _mm256_add_epi64(k, _mm256_set1_epi64x(1023));
    return _mm256_castsi256_pd(_mm256_slli_epi64(biased, 52));
  }

  // Vectors in the opposite order of memory, lane l for element width - 1 -
  // l, for the carry lookahead: its bit words then need no reversal.
  static vec reverse(vec v) { return _mm256_permute4x64_pd(v, 0x1b); }
  static vec load_reversed(const double *p) { return reverse(load(p)); }
  static vec load_first_reversed(const double *p, int count) {
    return reverse(load_first(p, count));
  }
  static void store_reversed(double *p, vec v) { store(p, reverse(v)); }
  static void store_first_reversed(double *p, vec v, int count) {
    store_first(p, reverse(v), count);
  }
  // prev's lane 3, then cur's lanes 0..2: in reversed vectors, each lane
  // gets the element above it.
  static vec shift_in_reversed(vec cur, vec prev) {
    return _mm256_shuffle_pd(_mm256_permute2f128_pd(prev, cur, 0x21), cur, 0x5);
  }
  static double last(vec v) {
    return _mm_cvtsd_f64(_mm_permute_pd(_mm256_extractf128_pd(v, 1), 1));
  }
};

#endif
