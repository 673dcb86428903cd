#include <cmath>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/mex_api.h"

// Toward zero, as the carry must not change the sign of what it leaves.
static double integer_part(double x) { return x < 0 ? std::ceil(x) : std::floor(x); }

double *carry_propagation(const double *w, int count, int mant_length, int display) {
  // The listed decomposition, or none: each segment is then split as it is used.
  double *m = display > 0 ? split_mantissas(w, count, display) : nullptr;
  int *e = display > 0 ? split_exponents(w, count, display) : nullptr;
  int top;
  split_double(w[0], &top);
  const double up = pow2(mant_length), down = pow2(-mant_length);
  double *r = static_cast<double *>(mxCalloc(static_cast<size_t>(count) + 1, sizeof(double)));
  double c = 0;
  for (int j = count - 1; j >= 0; j--) {
    int ej;
    const double mj = m ? m[j] : split_double(w[j], &ej);
    if (e) ej = e[j];
    double x = (mj * pow2(ej - top)) * up;
    if (display > 0) mexPrintf("\t%d.iszam: %.20f\n", j, x);
    x = sum_keeping_left_nan(x, c);
    if (display > 1) mexPrintf("\t%d.iszam hozzáadva az átvitelt: %.20f\n", j, x);
    const double t = integer_part(x);
    if (display > 1) mexPrintf("\t%d.iszam egészrésze: %.20f\n", j, t);
    x = x - t;
    if (display > 1) mexPrintf("\t%d.iszam maradéka: %.20f\n", j, x);
    r[j + 1] = x;
    if (display > 1) mexPrintf("\t%d.szam: %.20f\n", j + 1, r[j + 1]);
    c = t * down;
    if (display > 1) mexPrintf("\t%d.átvitel: %.20f\n", j, c);
  }
  r[0] = c;
  // Not left to the host: see show_segments.
  if (display > 0) {
    mxFree(e);
    mxFree(m);
  }
  const double scale = pow2(top);
  for (int i = 0; i <= count; i++) r[i] = r[i] * scale;
  return r;
}
