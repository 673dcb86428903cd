// The AVX2 forms of the per-segment kernels of vector_path.h, four segments
// at a time, each with the scalar form for what is left over.
#include "arith/vector_path.h"

#if QV_X86_DISPATCH
#include <immintrin.h>

#define QV_AVX2 QV_TARGET("avx2")

namespace {

QV_AVX2 __m256d lanes_or_zero(const double *v, int k) {
  return v ? _mm256_loadu_pd(v + k) : _mm256_setzero_pd();
}

// x + y, or x + x where x is NaN: sum_keeping_left_nan, lane by lane.
QV_AVX2 __m256d sum_keeping_left_nan4(__m256d x, __m256d y) {
  const __m256d nan = _mm256_cmp_pd(x, x, _CMP_UNORD_Q);
  return _mm256_blendv_pd(_mm256_add_pd(x, y), _mm256_add_pd(x, x), nan);
}

// Four segments at once where each is zero, or normal with 2^(e - top) a
// normal power: the mantissa from the bits with the exponent field set to
// 1022, e from the field, 2^(e - top) from its bits. Any other lane (a
// subnormal, infinite or NaN segment, a power out of range) sends the four
// to the scalar form.
QV_AVX2 bool scale4(double *r, const double *w, int j, int top, __m256d up) {
  const __m256i bits = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(w + j));
  const __m256i field = _mm256_and_si256(_mm256_srli_epi64(bits, 52), _mm256_set1_epi64x(0x7ff));
  const __m256d x = _mm256_castsi256_pd(bits);
  const __m256i zero = _mm256_castpd_si256(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_EQ_OQ));
  // e - top, with e = field - 1022, or 0 - top for a zero segment.
  const __m256i e = _mm256_andnot_si256(zero, _mm256_sub_epi64(field, _mm256_set1_epi64x(1022)));
  const __m256i k = _mm256_sub_epi64(e, _mm256_set1_epi64x(top));
  const __m256i normal_field = _mm256_and_si256(_mm256_cmpgt_epi64(field, _mm256_setzero_si256()),
                                                _mm256_cmpgt_epi64(_mm256_set1_epi64x(0x7ff), field));
  const __m256i k_normal = _mm256_and_si256(_mm256_cmpgt_epi64(k, _mm256_set1_epi64x(-1023)),
                                            _mm256_cmpgt_epi64(_mm256_set1_epi64x(1024), k));
  const __m256i ok = _mm256_and_si256(_mm256_or_si256(zero, normal_field), k_normal);
  if (_mm256_movemask_pd(_mm256_castsi256_pd(ok)) != 0xf) return false;
  const __m256i fraction = _mm256_andnot_si256(_mm256_set1_epi64x(0x7ff0000000000000), bits);
  const __m256d m = _mm256_blendv_pd(
      _mm256_castsi256_pd(_mm256_or_si256(fraction, _mm256_set1_epi64x(0x3fe0000000000000))), x,
      _mm256_castsi256_pd(zero));
  const __m256d power =
      _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_add_epi64(k, _mm256_set1_epi64x(1023)), 52));
  _mm256_storeu_pd(r + j, _mm256_mul_pd(_mm256_mul_pd(m, power), up));
  return true;
}

}  // namespace

QV_AVX2 void sum_segments_avx2(double *buf, const double *x, const double *y, double p, int count) {
  const __m256d scale = _mm256_set1_pd(p);
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m256d t = y ? _mm256_mul_pd(_mm256_loadu_pd(y + k), scale) : _mm256_setzero_pd();
    _mm256_storeu_pd(buf + k, sum_keeping_left_nan4(lanes_or_zero(x, k), t));
  }
  sum_segments_by(buf + k, x ? x + k : nullptr, y ? y + k : nullptr, p, count - k);
}

QV_AVX2 void scale_segments_avx2(double *r, const double *w, int count, int top, double up) {
  const __m256d up4 = _mm256_set1_pd(up);
  int j = 0;
  for (; j + 4 <= count; j += 4)
    if (!scale4(r, w, j, top, up4)) scale_segments(vector_path::scalar, r + j, w + j, 4, top, up);
  scale_segments(vector_path::scalar, r + j, w + j, count - j, top, up);
}

// The steps g - 3 .. g at once: settled where both segments are finite and
// segment g has the number's sign.
QV_AVX2 int next_unsettled_avx2(const double *v, int f, int sign) {
  const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m256d inf = _mm256_set1_pd(INFINITY), zero = _mm256_setzero_pd();
  while (f >= 4) {
    const __m256d x = _mm256_loadu_pd(v + f - 3), prev = _mm256_loadu_pd(v + f - 4);
    const __m256d finite = _mm256_and_pd(
        _mm256_cmp_pd(_mm256_and_pd(x, magnitude), inf, _CMP_LT_OQ),
        _mm256_cmp_pd(_mm256_and_pd(prev, magnitude), inf, _CMP_LT_OQ));
    const __m256d signed_ok = sign == 1 ? _mm256_cmp_pd(x, zero, _CMP_NLT_UQ)
                                        : _mm256_cmp_pd(x, zero, _CMP_NGT_UQ);
    // The first step that may change something is among these four.
    if (_mm256_movemask_pd(_mm256_and_pd(finite, signed_ok)) != 0xf) break;
    f -= 4;
  }
  return next_unsettled(vector_path::scalar, v, f, sign);
}

// Four segments at a time, with no early exit but once a vector: a lane
// is not finite where its magnitude is not below infinity (NaN included).
QV_AVX2 bool any_nonfinite_avx2(const double *v, int n) {
  const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m256d inf = _mm256_set1_pd(INFINITY);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d x = _mm256_and_pd(_mm256_loadu_pd(v + i), magnitude);
    if (_mm256_movemask_pd(_mm256_cmp_pd(x, inf, _CMP_NLT_UQ)) != 0) return true;
  }
  return any_nonfinite(vector_path::scalar, v + i, n - i);
}

#else

// Without AVX2 the path is always scalar; these are its forms all the same.
void sum_segments_avx2(double *buf, const double *x, const double *y, double p, int count) {
  sum_segments_by(buf, x, y, p, count);
}
void scale_segments_avx2(double *r, const double *w, int count, int top, double up) {
  scale_segments(vector_path::scalar, r, w, count, top, up);
}
int next_unsettled_avx2(const double *v, int f, int sign) {
  return next_unsettled(vector_path::scalar, v, f, sign);
}
bool any_nonfinite_avx2(const double *v, int n) {
  return any_nonfinite(vector_path::scalar, v, n);
}

#endif
