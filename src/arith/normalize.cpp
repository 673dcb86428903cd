#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/normalize_steps.h"
#include "arith/split_double.h"
#include "arith/sum.h"
#include "arith/tracer.h"
#include "arith/vector_path.h"
#include "gateway/shared/block_size.h"

namespace {

bool all_zero(const double *v, int n) {
  for (int i = 0; i < n; i++)
    if (v[i] != 0.0) return false;
  return true;
}

// What a raw sum of n segments with one that is not finite comes to, as
// IEEE addition of its segments would have it, as bits: its first NaN,
// exactly as it stands; with no NaN but both infinities, the NaN that
// Inf - Inf gives; else its infinity. Bits, because a 32-bit x86 build may
// pass a double through the x87 unit, which would quiet a signalling NaN.
std::uint64_t nonfinite_sum(const double *v, int n) {
  int positive = -1, negative = -1, nan = -1;
  for (int i = 0; i < n && nan < 0; i++) {
    if (std::isnan(v[i])) nan = i;
    else if (std::isinf(v[i])) (v[i] > 0 ? positive : negative) = i;
  }
  std::uint64_t bits;
  if (nan >= 0) {
    std::memcpy(&bits, &v[nan], sizeof bits);
  } else {
    const double sum = positive >= 0 && negative >= 0 ? v[positive] + v[negative]
                                                      : v[positive >= 0 ? positive : negative];
    std::memcpy(&bits, &sum, sizeof bits);
  }
  return bits;
}

// The result of a sum whose segments all compare equal to zero: n + 1 zeros.
template <class T>
void zero_result(const T &t, double *values, int n) {
  for (int i = 0; i <= n; i++) values[i] = 0.0;
  if (t.narrates_normalization()) t.print("csak nullak vannak! visszatérés");
}

// Segment 0 of the result is the raw sum's special value, as bits; the
// rest are zeros.
void special_result(double *values, int n, std::uint64_t special) {
  std::memcpy(&values[0], &special, sizeof special);
  for (int i = 1; i <= n; i++) values[i] = 0.0;
}

// The stages of a listed call: the sign pass through the decomposition
// split_and_list makes, listed before and after it, into a work vector of
// its own. A raw sum with a segment
// that is not finite runs the stages and prints as they do, and the
// result is then the value IEEE arithmetic gives the sum, followed by
// zeros.
void normalize_listed(const listed_tracer &t, double *v, int n, int mant_length) {
  const bool finite = !any_nonfinite_scalar(v, n);
  const std::uint64_t special = finite ? 0 : nonfinite_sum(v, n);
  double *w = static_cast<double *>(zeroed_block(n, sizeof(double)));
  if (all_zero(v, n) || !strip_leading_zeros(t, v, n, mant_length, false)) {
    zero_result(t, v, n);
  } else {
    const int sign = v[0] < 0 ? -1 : 1;
    if (t.details_normalization()) t.print("Sign recognised:%d\n", sign);
    const bool lists = t.narrates_normalization();
    const decomposition d = split_and_list(t, v, n, lists);
    sign_pass(t, d.m, d.e, v, n, sign, mant_length);
    if (lists) t.print_list("mantissza(%d):  %.20f\n", d.m, n);
    if (lists) t.print_list("exponens(%d):  %d\n", d.e, n);
    for (int i = 0; i < n; i++) w[i] = scale_double(d.m[i], d.e[i]);
    free_decomposition(d);
    if (all_zero(w, n) || !strip_leading_zeros(t, w, n, mant_length, true))
      zero_result(t, v, n);
    else
      carry_propagation(t, w, n, mant_length, v);
  }
  if (!finite) special_result(v, n, special);
  mxFree(w);
}

// The sign pass of a silent call, over the raw sum v itself,
// which it leaves as the work vector. Its result is the listed call's, but
// a raw sum with a segment that is not finite is known to come to its
// special value before any stage runs. Where segment 0 is not zero (no
// leading zero to remove), the search for the pass's first step that may
// change something comes first: the segments it passes over are finite,
// so only those below need the look for one that is not. False when the
// sum is that special value, written into v.
bool sign_pass_silent(const kernel_table &k, double *v, int n, int mant_length) {
  const bool leading_zero = v[0] == 0.0;
  if (leading_zero) {  // every segment looked at before the removal moves them
    if (any_nonfinite(k, v, n)) {
      special_result(v, n, nonfinite_sum(v, n));
      return false;
    }
    if (all_zero(v, n) || !strip_leading_zeros(silent_tracer{}, v, n, mant_length, false, k)) {
      zero_result(silent_tracer{}, v, n);
      return false;
    }
  }
  const int sign = v[0] < 0 ? -1 : 1;
  const int from = n > 1 ? next_unsettled(k, v, n - 1, sign) : 0;
  if (!leading_zero && any_nonfinite(k, v, from + 1)) {
    special_result(v, n, nonfinite_sum(v, n));
    return false;
  }
  if (from > 0) sign_pass_in_place(k, v, from, sign, mant_length);
  return true;
}

void normalize_silent(const kernel_table &k, double *v, int n, int mant_length) {
  if (n <= 0) {
    zero_result(silent_tracer{}, v, n);
    return;
  }
  if (!sign_pass_silent(k, v, n, mant_length)) return;
  // Most sums keep a segment 0 that is not zero: no leading zero to remove.
  if (v[0] == 0.0 &&
      (all_zero(v, n) || !strip_leading_zeros(silent_tracer{}, v, n, mant_length, true, k)))
    zero_result(silent_tracer{}, v, n);
  else
    carry_propagation(silent_tracer{}, v, n, mant_length, v, k);
}

}  // namespace

// The stages on a raw sum.
template <class T>
void normalize(const T &t, double *values, int count, int mant_length, const kernel_table &k) {
  if constexpr (T::lists) normalize_listed(t, values, count, mant_length);
  else normalize_silent(t.kernels_for(k), values, count, mant_length);
}

template void normalize(const silent_tracer &, double *, int, int, const kernel_table &);
template void normalize(const listed_tracer &, double *, int, int, const kernel_table &);
