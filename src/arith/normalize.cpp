#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/block_size.h"

static bool all_zero(const double *v, int n) {
  for (int i = 0; i < n; i++)
    if (v[i] != 0.0) return false;
  return true;
}

// The result of a sum whose segments all compare equal to zero: a block of
// its own for a listed call, the zeroed values (n + 1 of them) for a silent
// one.
static double *zero_result(double *values, int n, int display) {
  if (display <= 0) {
    for (int i = 0; i <= n; i++) values[i] = 0.0;
    return values;
  }
  double *r = static_cast<double *>(zeroed_block(static_cast<size_t>(n) + 1, sizeof(double)));
  mexPrintf("csak nullak vannak! visszatérés");
  return r;
}

static void list_decomposition(const double *m, const int *e, int n, int display) {
  if (display <= 0) return;
  for (int i = 0; i < n; i++) mexPrintf("mantissza(%d):  %.20f\n", i, m[i]);
  for (int i = 0; i < n; i++) mexPrintf("exponens(%d):  %d\n", i, e[i]);
}

// The listed form: the raw sum's decomposition through split_mantissas and
// split_exponents, corrected, listed, and put together into the work
// vector w.
static void listed_pass(const double *v, int n, int sign, int mant_length, int display,
                        double *w) {
  double *m = split_mantissas(v, n, display);
  int *e = split_exponents(v, n, display);
  backward_pass(m, e, v, n, sign, mant_length, display);
  list_decomposition(m, e, n, display);
  for (int i = 0; i < n; i++) w[i] = scale_double(m[i], e[i]);
}

double *normalize(double *values, int count, int mant_length, int display) {
  // A listed call keeps the raw sum apart from the work vector; a silent one
  // builds the work vector over the raw sum.
  double *w = display > 0 ? static_cast<double *>(zeroed_block(count, sizeof(double))) : values;
  if (all_zero(values, count)) return zero_result(values, count, display);
  if (!strip_leading_zeros(values, count, mant_length, false, display))
    return zero_result(values, count, display);

  const int sign = values[0] < 0 ? -1 : 1;
  if (display > 1) mexPrintf("Sign recognised:%d\n", sign);
  if (display > 0) listed_pass(values, count, sign, mant_length, display, w);
  else backward_pass_in_place(values, count, sign, mant_length);

  if (all_zero(w, count)) return zero_result(values, count, display);
  if (!strip_leading_zeros(w, count, mant_length, true, display))
    return zero_result(values, count, display);
  return carry_propagation(w, count, mant_length, display);
}
