#include "arith/ieee_tests.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "gateway/mex_api.h"

#ifndef QV_EARLIER_NORMALIZE
#error "build switches missing: configure through build/variants.cmake"
#endif

// Where segment f's correction lands in segment f - 1, as an exponent, and
// with it the exponent segment f - 1 takes. A zero predecessor has no
// exponent of its own (frexp gives 0), so the current normalizer measures
// against segment 0 and gives the predecessor segment 0's exponent.
static int correction_place(int *e, const double *v, int f, int mant_length,
                            int display) {
  if (QV_EARLIER_NORMALIZE || !zero_or_unordered(v[f - 1])) {
    const int k = e[f] - e[f - 1] - mant_length;
    if (display > 0) {
      mexPrintf("mi az elozo mantissza korrigálási helye:%.10d\n", k);
      mexPrintf("decimálisan:%.20f\n", pow2(k));
    }
    return k;
  }
  const int k = e[f] - e[0] - mant_length;
  if (display > 0) {
    mexPrintf("mi az elozo mantissza korrigálási helye#2:%.10d\n", k);
    mexPrintf("decimálisan:%.20f\n", pow2(k));
  }
  e[f - 1] = e[0];
  return k;
}

// Gives segment f the number's sign by moving one unit of its mantissa into
// segment f - 1, which keeps the value.
static void correct_sign(double *m, int *e, const double *v, int f, int sign,
                         int mant_length, int display) {
  int d;
  if (sign == 1 && m[f] < 0) d = 1;
  else if (sign == -1 && greater_or_unordered(m[f], 0.0)) d = -1;
  else return;
  if (display > 0) {
    if (QV_EARLIER_NORMALIZE) mexPrintf("Elojel korrigalas:\nmelyik szegmens:%d\n", f);
    else mexPrintf("Elojel korrigalas (v1.2):\nmelyik szegmens:%d\n", f);
    mexPrintf("mi volt a %d. mantissza:%.20f\n", f, m[f]);
  }
  m[f] = m[f] + d;
  if (display > 0) mexPrintf("mi lett az %d. mantissza:%.20f\n", f, m[f]);
  const int k = correction_place(e, v, f, mant_length, display);
  if (display > 0) mexPrintf("mi volt a %d. mantissza:%.20f\n", f - 1, m[f - 1]);
  m[f - 1] = m[f - 1] - d * pow2(k);
  if (display > 0) mexPrintf("mi lett a %d. mantissza:%.20f\n", f - 1, m[f - 1]);
}

static bool needs_halving(double x) {
  if (QV_EARLIER_NORMALIZE) return x >= 1.0 || x <= -1.0;
  return greater_or_unordered(x, 1.0) || x < -1.0;
}

// Brings mantissa g one factor of 2 back towards [0.5, 1), keeping m * 2^e.
static void correct_level(double *m, int *e, int g, int display) {
  const double x = m[g];
  if (x == 0.0) return;
  if (needs_halving(x)) {
    if (display > 0) mexPrintf("szint korrigálás a%d. szegmensben le\n", g);
    m[g] = x / 2.0;
    e[g] = e[g] + 1;
  } else if (-0.5 < x && x < 0.5) {
    if (display > 0) mexPrintf("szint korrigálás a%d. szegmensben fel\n", g);
    m[g] = 2.0 * x;
    e[g] = e[g] - 1;
  }
}

void backward_pass(double *m, int *e, const double *v, int count, int sign,
                   int mant_length, int display) {
  for (int f = count - 1; f >= 1; f--) {
    correct_sign(m, e, v, f, sign, mant_length, display);
    correct_level(m, e, f - 1, display);
  }
}
