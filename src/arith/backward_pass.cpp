#include <cmath>

#include "arith/ieee_tests.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "gateway/mex_api.h"

#ifndef QV_EARLIER_NORMALIZE
#error "build switches missing: configure through build/variants.cmake"
#endif

// The pass looks at two neighbouring segments at a time: f, and its
// predecessor f - 1 (mantissa, exponent, and whether the raw segment was
// zero). The listed pass keeps them in arrays, the silent one in locals.
struct pair_view {
  int f;
  double *m_f;
  const int *e_f;
  double *m_prev;
  int *e_prev;
  bool prev_zero;
  int e_0;  // segment 0's exponent, not yet touched while f > 0
};

// Where segment f's correction lands in segment f - 1, as an exponent, and
// with it the exponent segment f - 1 takes. A zero predecessor has no
// exponent of its own (frexp gives 0), so the current normalizer measures
// against segment 0 and gives the predecessor segment 0's exponent.
static int correction_place(const pair_view &s, int mant_length, int display) {
  if (QV_EARLIER_NORMALIZE || !s.prev_zero) {
    const int k = *s.e_f - *s.e_prev - mant_length;
    if (display > 0) {
      mexPrintf("mi az elozo mantissza korrigálási helye:%.10d\n", k);
      mexPrintf("decimálisan:%.20f\n", pow2(k));
    }
    return k;
  }
  const int k = *s.e_f - s.e_0 - mant_length;
  if (display > 0) {
    mexPrintf("mi az elozo mantissza korrigálási helye#2:%.10d\n", k);
    mexPrintf("decimálisan:%.20f\n", pow2(k));
  }
  *s.e_prev = s.e_0;
  return k;
}

// Gives segment f the number's sign by moving one unit of its mantissa into
// segment f - 1, which keeps the value. True when it did.
static bool correct_sign(const pair_view &s, int sign, int mant_length, int display) {
  const int f = s.f;
  int d;
  if (sign == 1 && *s.m_f < 0) d = 1;
  else if (sign == -1 && greater_or_unordered(*s.m_f, 0.0)) d = -1;
  else return false;
  if (display > 0) {
    if (QV_EARLIER_NORMALIZE) mexPrintf("Elojel korrigalas:\nmelyik szegmens:%d\n", f);
    else mexPrintf("Elojel korrigalas (v1.2):\nmelyik szegmens:%d\n", f);
    mexPrintf("mi volt a %d. mantissza:%.20f\n", f, *s.m_f);
  }
  *s.m_f = *s.m_f + d;
  if (display > 0) mexPrintf("mi lett az %d. mantissza:%.20f\n", f, *s.m_f);
  const int k = correction_place(s, mant_length, display);
  if (display > 0) mexPrintf("mi volt a %d. mantissza:%.20f\n", f - 1, *s.m_prev);
  *s.m_prev = *s.m_prev - d * pow2(k);
  if (display > 0) mexPrintf("mi lett a %d. mantissza:%.20f\n", f - 1, *s.m_prev);
  return true;
}

static bool needs_halving(double x) {
  if (QV_EARLIER_NORMALIZE) return x >= 1.0 || x <= -1.0;
  return greater_or_unordered(x, 1.0) || x < -1.0;
}

// Brings mantissa g one factor of 2 back towards [0.5, 1), keeping m * 2^e.
// True when it did.
static bool correct_level(double *m, int *e, int g, int display) {
  const double x = *m;
  if (x == 0.0) return false;
  if (needs_halving(x)) {
    if (display > 0) mexPrintf("szint korrigálás a%d. szegmensben le\n", g);
    *m = x / 2.0;
    *e = *e + 1;
    return true;
  }
  if (-0.5 < x && x < 0.5) {
    if (display > 0) mexPrintf("szint korrigálás a%d. szegmensben fel\n", g);
    *m = 2.0 * x;
    *e = *e - 1;
    return true;
  }
  return false;
}

void backward_pass(double *m, int *e, const double *v, int count, int sign,
                   int mant_length, int display) {
  for (int f = count - 1; f >= 1; f--) {
    const pair_view s{f, &m[f], &e[f], &m[f - 1], &e[f - 1], zero_or_unordered(v[f - 1]), e[0]};
    correct_sign(s, sign, mant_length, display);
    correct_level(&m[f - 1], &e[f - 1], f - 1, display);
  }
}

// Whether the step for segment f changes nothing: x, segment f as split
// from the raw sum, already has the number's sign, and it and its finite
// predecessor split into mantissas that need no level correction (an
// infinite or NaN one would get one). m * 2^e then gives back the segment.
static bool settled(double x, double prev, int sign) {
  if (!std::isfinite(x) || !std::isfinite(prev)) return false;
  return sign == 1 ? !(x < 0) : !(x > 0);
}

// Segment f - 1 is split only when the step for segment f begins, and
// segment f, which no later step reads or changes, is written back then.
// Steps that change nothing are passed over; held says whether m_f and e_f
// carry changes the step before made, which a split would lose.
void backward_pass_in_place(double *v, int count, int sign, int mant_length) {
  int e_0;
  split_double(v[0], &e_0);
  bool held = false;
  int e_f = 0;
  double m_f = 0;
  for (int f = count - 1; f >= 1; f--) {
    if (!held && settled(v[f], v[f - 1], sign)) continue;
    if (!held) m_f = split_double(v[f], &e_f);
    int e_prev;
    double m_prev = split_double(v[f - 1], &e_prev);
    const pair_view s{f, &m_f, &e_f, &m_prev, &e_prev, zero_or_unordered(v[f - 1]), e_0};
    held = correct_sign(s, sign, mant_length, 0);
    held = correct_level(&m_prev, &e_prev, f - 1, 0) || held;
    v[f] = scale_double(m_f, e_f);
    m_f = m_prev;
    e_f = e_prev;
  }
  if (!held) m_f = split_double(v[0], &e_f);
  v[0] = scale_double(m_f, e_f);
}
