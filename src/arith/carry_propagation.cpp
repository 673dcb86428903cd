#include <cmath>

#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "gateway/mex_api.h"

// Toward zero, as the carry must not change the sign of what it leaves.
static double integer_part(double x) { return x < 0 ? std::ceil(x) : std::floor(x); }

double *carry_propagation(const double *m, const int *e, int count,
                          int mant_length, int display) {
  const int top = e[0];
  double *r = static_cast<double *>(mxCalloc(static_cast<size_t>(count) + 1, sizeof(double)));
  double c = 0;
  for (int j = count - 1; j >= 0; j--) {
    double x = (m[j] * pow2(e[j] - top)) * pow2(mant_length);
    if (display > 0) mexPrintf("\t%d.iszam: %.20f\n", j, x);
    x = x + c;
    if (display > 1) mexPrintf("\t%d.iszam hozzáadva az átvitelt: %.20f\n", j, x);
    const double t = integer_part(x);
    if (display > 1) mexPrintf("\t%d.iszam egészrésze: %.20f\n", j, t);
    x = x - t;
    if (display > 1) mexPrintf("\t%d.iszam maradéka: %.20f\n", j, x);
    r[j + 1] = x;
    if (display > 1) mexPrintf("\t%d.szam: %.20f\n", j + 1, r[j + 1]);
    c = t * pow2(-mant_length);
    if (display > 1) mexPrintf("\t%d.átvitel: %.20f\n", j, c);
  }
  r[0] = c;
  for (int i = 0; i <= count; i++) r[i] = r[i] * pow2(top);
  return r;
}
