// Eight doubles at a time with AVX-512 (F, DQ, BW, VL): the lane
// operations of lanes_avx2.h, with the same names and meanings. Include it
// only between QV_TARGET_BEGIN(QV_AVX512_FEATURES) and QV_TARGET_END.
#ifndef QUORVSUM_LANES_AVX512_H
#define QUORVSUM_LANES_AVX512_H

#include <immintrin.h>

#include <cstring>

struct lanes_avx512 {
  using vec = __m512d;
  enum : unsigned { width = 8, all = 0xff };

  // Vectors a group of the carry lookahead holds in the 32 registers.
  enum : unsigned { group_vectors = 4 };

  static vec zero() { return _mm512_setzero_pd(); }
  static vec set1(double x) { return _mm512_set1_pd(x); }
  static double first(vec v) { return _mm512_cvtsd_f64(v); }
  static vec load(const double *p) { return _mm512_loadu_pd(p); }
  static void store(double *p, vec v) { _mm512_storeu_pd(p, v); }
  // Lanes count and up are +0.0 and are not read (0 < count < width).
  static __mmask8 first_lanes(int count) { return static_cast<__mmask8>((1u << count) - 1); }
  static vec load_first(const double *p, int count) {
    return _mm512_maskz_loadu_pd(first_lanes(count), p);
  }
  static void store_first(double *p, vec v, int count) {
    _mm512_mask_storeu_pd(p, first_lanes(count), v);
  }

  static vec add(vec a, vec b) { return _mm512_add_pd(a, b); }
  static vec sub(vec a, vec b) { return _mm512_sub_pd(a, b); }
  static vec mul(vec a, vec b) { return _mm512_mul_pd(a, b); }
  // Masked forms with every lane set stand for the plain ones here and
  // below: those start from an undefined vector, which GCC 12 takes for a
  // read of an uninitialised one.
  // a * b + c, rounded once.
  static vec fma(vec a, vec b, vec c) { return _mm512_fmadd_pd(a, b, c); }
  static vec trunc(vec a) {
    return _mm512_mask_roundscale_pd(a, 0xff, a, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  }
  static vec magnitude(vec a) {
    return _mm512_castsi512_pd(
        _mm512_and_si512(_mm512_castpd_si512(a), _mm512_set1_epi64(0x7fffffffffffffff)));
  }
  // x + y, or x + x where x is NaN: sum_keeping_left_nan, lane by lane.
  static vec sum_keeping_left_nan(vec x, vec y) {
    const __mmask8 nan = _mm512_cmp_pd_mask(x, x, _CMP_UNORD_Q);
    return _mm512_mask_add_pd(_mm512_add_pd(x, y), nan, x, x);
  }
  // cur's lanes 1..7, then prev's lane 0: each lane gets its right neighbour.
  static vec shift_in(vec cur, vec prev) {
    return _mm512_castsi512_pd(
        _mm512_maskz_alignr_epi64(0xff, _mm512_castpd_si512(prev), _mm512_castpd_si512(cur), 1));
  }

  static unsigned less(vec a, vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_LT_OQ); }
  static unsigned at_least(vec a, vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_GE_OQ); }
  static unsigned not_less(vec a, vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_NLT_UQ); }
  static unsigned not_greater(vec a, vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_NGT_UQ); }
  static unsigned not_equal(vec a, vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_NEQ_UQ); }
  // Lanes where w is zero, or tiny < x < limit (x not NaN).
  static unsigned within(vec w, vec x, vec tiny, vec limit) {
    const __mmask8 below = _mm512_cmp_pd_mask(x, limit, _CMP_LT_OQ);
    return _mm512_mask_cmp_pd_mask(below, x, tiny, _CMP_GT_OQ) |
           _mm512_cmp_pd_mask(w, _mm512_setzero_pd(), _CMP_EQ_OQ);
  }
  static vec select(unsigned mask, vec if_set, vec if_clear) {
    return _mm512_mask_blend_pd(static_cast<__mmask8>(mask), if_clear, if_set);
  }

  // 64-bit integers a lane, for exponents.
  using ints = __m512i;
  static ints set1_int(long long x) { return _mm512_set1_epi64(x); }
  static ints sub_ints(ints a, ints b) { return _mm512_sub_epi64(a, b); }
  static int first_int(ints a) {
    const double lane = _mm512_cvtsd_f64(_mm512_castsi512_pd(a));
    long long value;
    std::memcpy(&value, &lane, sizeof value);
    return static_cast<int>(value);
  }
  static ints shift_in_ints(ints cur, ints prev) {
    return _mm512_maskz_alignr_epi64(0xff, prev, cur, 1);
  }
  static unsigned equal_zero(vec x) {
    return _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_EQ_OQ);
  }
  // As lanes_avx2.h's: x = m * 2^e where x is zero or normal.
  static vec split(vec x, ints *e, unsigned *ok) {
    const __m512i bits64 = _mm512_castpd_si512(x);
    const __m512i field =
        _mm512_and_si512(_mm512_maskz_srli_epi64(0xff, bits64, 52), _mm512_set1_epi64(0x7ff));
    const __mmask8 zero = _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_EQ_OQ);
    const __mmask8 normal = _mm512_cmpgt_epi64_mask(field, _mm512_setzero_si512()) &
                            _mm512_cmpgt_epi64_mask(_mm512_set1_epi64(0x7ff), field);
    *ok = static_cast<unsigned>(zero | normal);
    *e = _mm512_maskz_sub_epi64(static_cast<__mmask8>(~zero), field, _mm512_set1_epi64(1022));
    const __m512i fraction =
        _mm512_maskz_andnot_epi64(0xff, _mm512_set1_epi64(0x7ff0000000000000), bits64);
    const vec m =
        _mm512_castsi512_pd(_mm512_or_si512(fraction, _mm512_set1_epi64(0x3fe0000000000000)));
    return _mm512_mask_blend_pd(zero, m, x);
  }
  // As lanes_avx2.h's: 2^k where it is a normal double.
  static vec power(ints k, unsigned *ok) {
    *ok = _mm512_cmpgt_epi64_mask(k, _mm512_set1_epi64(-1023)) &
          _mm512_cmpgt_epi64_mask(_mm512_set1_epi64(1024), k);
    return _mm512_castsi512_pd(
        _mm512_maskz_slli_epi64(0xff, _mm512_add_epi64(k, _mm512_set1_epi64(1023)), 52));
  }

  // As lanes_avx2.h's: vectors in the opposite order of memory.
  static vec reverse(vec v) {
    return _mm512_maskz_permutexvar_pd(0xff, _mm512_set_epi64(0, 1, 2, 3, 4, 5, 6, 7), v);
  }
  static vec load_reversed(const double *p) { return reverse(load(p)); }
  static vec load_first_reversed(const double *p, int count) {
    return reverse(load_first(p, count));
  }
  static void store_reversed(double *p, vec v) { store(p, reverse(v)); }
  static void store_first_reversed(double *p, vec v, int count) {
    store_first(p, reverse(v), count);
  }
  // prev's lane 7, then cur's lanes 0..6.
  static vec shift_in_reversed(vec cur, vec prev) {
    return _mm512_castsi512_pd(
        _mm512_maskz_alignr_epi64(0xff, _mm512_castpd_si512(cur), _mm512_castpd_si512(prev), 7));
  }
  static double last(vec v) { return first(reverse(v)); }
};

#endif
