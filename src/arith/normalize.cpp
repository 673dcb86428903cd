#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "gateway/block_size.h"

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
  double *m = split_mantissas(v, n, 1);
  int *e = split_exponents(v, n, 1);
  backward_pass(m, e, v, n, sign, mant_length, t.display);
  for (int i = 0; i < n; i++) t.print("mantissza(%d):  %.20f\n", i, m[i]);
  for (int i = 0; i < n; i++) t.print("exponens(%d):  %d\n", i, e[i]);
  for (int i = 0; i < n; i++) w[i] = scale_double(m[i], e[i]);
  mxFree(e);  // not left to the host: see show_segments
  mxFree(m);
}

void work_vector(const silent_tracer &, double *v, int n, int sign, int mant_length, double *,
                 vector_path path) {
  backward_pass_in_place(v, n, sign, mant_length, path);
}

template <class T>
void normalize_traced(const T &t, double *values, int count, int mant_length, vector_path path) {
  double *w = T::lists ? static_cast<double *>(zeroed_block(count, sizeof(double))) : values;
  if (all_zero(values, count) || !strip_leading_zeros(values, count, mant_length, false,
                                                      t.narrates_normalization())) {
    zero_result(t, values, count);
  } else {
    const int sign = values[0] < 0 ? -1 : 1;
    if (t.details_normalization()) t.print("Sign recognised:%d\n", sign);
    work_vector(t, values, count, sign, mant_length, w, path);
    if (all_zero(w, count) ||
        !strip_leading_zeros(w, count, mant_length, true, t.narrates_normalization()))
      zero_result(t, values, count);
    else
      carry_propagation(w, count, mant_length, t.display_level(), values, path);
  }
  if (T::lists) mxFree(w);
}

}  // namespace

void normalize(double *values, int count, int mant_length, int display, vector_path path) {
  // A listed call is bound by its printing and keeps the scalar path.
  if (display > 0)
    normalize_traced(listed_tracer{display}, values, count, mant_length, vector_path::scalar);
  else
    normalize_traced(silent_tracer{}, values, count, mant_length, path);
}
