#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/normalize_steps.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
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

// The sign and level pass over the raw sum v into the work vector w: for a
// listed call through the decomposition split_mantissas and split_exponents
// make, listed before and after it, into a block of its own; for a silent
// one over the raw sum itself.
void work_vector(const listed_tracer &t, const double *v, int n, int sign, int mant_length,
                 double *w, vector_path) {
  const bool lists = t.narrates_normalization();
  double *m = split_mantissas(v, n);
  if (lists) list_mantissas(t, m, n);
  int *e = split_exponents(v, n);
  if (lists) list_exponents(t, e, n);
  backward_pass(t, m, e, v, n, sign, mant_length);
  if (lists) t.print_list("mantissza(%d):  %.20f\n", m, n);
  if (lists) t.print_list("exponens(%d):  %d\n", e, n);
  for (int i = 0; i < n; i++) w[i] = scale_double(m[i], e[i]);
  mxFree(e);  // not left to the host: see show_segments
  mxFree(m);
}

void work_vector(const silent_tracer &, double *v, int n, int sign, int mant_length, double *,
                 vector_path path) {
  backward_pass_in_place(v, n, sign, mant_length, path);
}

}  // namespace

// The stages on a raw sum. A raw sum with a segment that is not finite has
// no normal form: the stages run and print as they do, and the result is
// then the value IEEE arithmetic gives the sum, followed by zeros.
template <class T>
void normalize(const T &t, double *values, int count, int mant_length, vector_path path) {
  path = t.path_for(path);
  const bool finite = !any_nonfinite(path, values, count);
  const std::uint64_t special = finite ? 0 : nonfinite_sum(values, count);
  double *w = T::lists ? static_cast<double *>(zeroed_block(count, sizeof(double))) : values;
  if (all_zero(values, count) || !strip_leading_zeros(t, values, count, mant_length, false)) {
    zero_result(t, values, count);
  } else {
    const int sign = values[0] < 0 ? -1 : 1;
    if (t.details_normalization()) t.print("Sign recognised:%d\n", sign);
    work_vector(t, values, count, sign, mant_length, w, path);
    if (all_zero(w, count) || !strip_leading_zeros(t, w, count, mant_length, true))
      zero_result(t, values, count);
    else
      carry_propagation(t, w, count, mant_length, values, path);
  }
  if (!finite) {
    std::memcpy(&values[0], &special, sizeof special);
    for (int i = 1; i <= count; i++) values[i] = 0.0;
  }
  if (T::lists) mxFree(w);
}

template void normalize(const silent_tracer &, double *, int, int, vector_path);
template void normalize(const listed_tracer &, double *, int, int, vector_path);
