#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/mex_api.h"

static bool all_zero(const double *v, int n) {
  for (int i = 0; i < n; i++)
    if (v[i] != 0.0) return false;
  return true;
}

// The result of a sum whose segments all compare equal to zero.
static double *zero_result(int n, int display) {
  double *r = static_cast<double *>(mxCalloc(static_cast<size_t>(n) + 1, sizeof(double)));
  if (display > 0) mexPrintf("csak nullak vannak! visszatérés");
  return r;
}

static void list_decomposition(const double *m, const int *e, int n, int display) {
  if (display <= 0) return;
  for (int i = 0; i < n; i++) mexPrintf("mantissza(%d):  %.20f\n", i, m[i]);
  for (int i = 0; i < n; i++) mexPrintf("exponens(%d):  %d\n", i, e[i]);
}

// The first decomposition of the raw sum. A traced call lists it through
// split_mantissas and split_exponents; a silent one keeps it in the block
// that also holds the work vector, past its count doubles.
static void decompose(const double *v, int n, double *block, int display, double **m,
                      int **e) {
  if (display > 0) {
    *m = split_mantissas(v, n, display);
    *e = split_exponents(v, n, display);
    return;
  }
  *m = block + n;
  *e = reinterpret_cast<int *>(block + 2 * static_cast<size_t>(n));
  for (int i = 0; i < n; i++) (*m)[i] = split_double(v[i], &(*e)[i]);
}

double *normalize(double *values, int count, int mant_length, int display) {
  // Work vector; then, for a silent call, the decomposition's doubles and ints.
  const size_t doubles = display > 0 ? 1 : 2;
  double *w = static_cast<double *>(
      mxCalloc(count, doubles * sizeof(double) + (display > 0 ? 0 : sizeof(int))));
  if (all_zero(values, count)) return zero_result(count, display);
  if (!strip_leading_zeros(values, count, mant_length, false, display))
    return zero_result(count, display);

  const int sign = values[0] < 0 ? -1 : 1;
  if (display > 1) mexPrintf("Sign recognised:%d\n", sign);
  double *m;
  int *e;
  decompose(values, count, w, display, &m, &e);
  backward_pass(m, e, values, count, sign, mant_length, display);
  list_decomposition(m, e, count, display);

  for (int i = 0; i < count; i++) w[i] = scale_double(m[i], e[i]);
  if (all_zero(w, count)) return zero_result(count, display);
  if (!strip_leading_zeros(w, count, mant_length, true, display))
    return zero_result(count, display);
  return carry_propagation(w, count, mant_length, display);
}
