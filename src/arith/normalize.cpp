#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "gateway/shared/block_size.h"

namespace {

bool all_zero(const double *v, int n) {
  for (int i = 0; i < n; i++)
    if (v[i] != 0.0) return false;
  return true;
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

template <class T>
void normalize(const T &t, double *values, int count, int mant_length, vector_path path) {
  path = t.path_for(path);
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
  if (T::lists) mxFree(w);
}

template void normalize(const silent_tracer &, double *, int, int, vector_path);
template void normalize(const listed_tracer &, double *, int, int, vector_path);
