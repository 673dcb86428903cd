#include <cmath>

#include "arith/ieee_tests.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "arith/vector_path.h"

#ifndef QV_EARLIER_NORMALIZE
#error "build switches missing: configure through build/variants.cmake"
#endif

namespace {

// The pass looks at two neighbouring segments at a time: f, and its
// predecessor f - 1 (mantissa, exponent, and whether the raw segment was
// zero).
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
template <class T>
int correction_place(const T &t, const pair_view &s, int mant_length) {
  if (QV_EARLIER_NORMALIZE || !s.prev_zero) {
    const int k = *s.e_f - *s.e_prev - mant_length;
    if (t.narrates_normalization()) {
      t.print("mi az elozo mantissza korrigálási helye:%.10d\n", k);
      t.print("decimálisan:%.20f\n", pow2(k));
    }
    return k;
  }
  const int k = *s.e_f - s.e_0 - mant_length;
  if (t.narrates_normalization()) {
    t.print("mi az elozo mantissza korrigálási helye#2:%.10d\n", k);
    t.print("decimálisan:%.20f\n", pow2(k));
  }
  *s.e_prev = s.e_0;
  return k;
}

// Gives segment f the number's sign by moving one unit of its mantissa into
// segment f - 1, which keeps the value. True when it did.
template <class T>
bool correct_sign(const T &t, const pair_view &s, int sign, int mant_length) {
  const int f = s.f;
  int d;
  if (sign == 1 && *s.m_f < 0) d = 1;
  else if (sign == -1 && greater_or_unordered(*s.m_f, 0.0)) d = -1;
  else return false;
  if (t.narrates_normalization()) {
    if (QV_EARLIER_NORMALIZE) t.print("Elojel korrigalas:\nmelyik szegmens:%d\n", f);
    else t.print("Elojel korrigalas (v1.2):\nmelyik szegmens:%d\n", f);
    t.print("mi volt a %d. mantissza:%.20f\n", f, *s.m_f);
  }
  *s.m_f = *s.m_f + d;
  if (t.narrates_normalization()) t.print("mi lett az %d. mantissza:%.20f\n", f, *s.m_f);
  const int k = correction_place(t, s, mant_length);
  if (t.narrates_normalization()) t.print("mi volt a %d. mantissza:%.20f\n", f - 1, *s.m_prev);
  *s.m_prev = *s.m_prev - d * pow2(k);
  if (t.narrates_normalization()) t.print("mi lett a %d. mantissza:%.20f\n", f - 1, *s.m_prev);
  return true;
}

bool needs_halving(double x) {
  if (QV_EARLIER_NORMALIZE) return x >= 1.0 || x <= -1.0;
  return greater_or_unordered(x, 1.0) || x < -1.0;
}

// Brings mantissa g one factor of 2 back towards [0.5, 1), keeping m * 2^e.
// True when it did.
template <class T>
bool correct_level(const T &t, double *m, int *e, int g) {
  const double x = *m;
  if (x == 0.0) return false;
  if (needs_halving(x)) {
    if (t.narrates_normalization()) t.print("szint korrigálás a%d. szegmensben le\n", g);
    *m = x / 2.0;
    *e = *e + 1;
    return true;
  }
  if (-0.5 < x && x < 0.5) {
    if (t.narrates_normalization()) t.print("szint korrigálás a%d. szegmensben fel\n", g);
    *m = 2.0 * x;
    *e = *e - 1;
    return true;
  }
  return false;
}

// The decomposition of a listed call: every segment's mantissa and exponent
// in the arrays split_mantissas and split_exponents made, listed after the
// pass.
struct listed_segments {
  double *m;
  int *e;
  void begin(int, bool) {}
  double *m_f(int f) { return &m[f]; }
  int *e_f(int f) { return &e[f]; }
  double *m_prev(int f) { return &m[f - 1]; }
  int *e_prev(int f) { return &e[f - 1]; }
  void end(int) {}
  void finish(bool) {}
};

// The decomposition of a silent call, over the raw sum v itself: segment
// f - 1 is split only when the step for segment f begins, and segment f,
// which no later step reads or changes, is written back then, as m * 2^e.
struct silent_segments {
  double *v;
  double mf = 0, mp = 0;
  int ef = 0, ep = 0;
  // held: segment f's mantissa and exponent carry the last step's changes.
  void begin(int f, bool held) {
    if (!held) mf = split_double(v[f], &ef);
    mp = split_double(v[f - 1], &ep);
  }
  double *m_f(int) { return &mf; }
  int *e_f(int) { return &ef; }
  double *m_prev(int) { return &mp; }
  int *e_prev(int) { return &ep; }
  void end(int f) {
    v[f] = scale_double(mf, ef);
    mf = mp;
    ef = ep;
  }
  void finish(bool held) {
    if (!held) mf = split_double(v[0], &ef);
    v[0] = scale_double(mf, ef);
  }
};

// Sign and level correction from segment from (count - 1, or the first
// step the caller found that may change something) up to segment 1, on the
// raw sum v and its decomposition d. A step changes nothing when segment f,
// as split from the raw sum, already has the number's sign, and it and its
// finite predecessor split into mantissas that need no level correction (an
// infinite or NaN one would get one): m * 2^e then gives back the segment.
// Such steps are passed over (next_unsettled finds the next one that may
// change something), unless the step before changed segment f, which a
// fresh split would lose (held).
template <class T, class D>
void pass(const T &t, D &d, const kernel_table &k, const double *v, int from, int sign,
          int mant_length, int e_0, bool held = false) {
  for (int f = from; f >= 1; f--) {
    if (!held && (f = next_unsettled(k, v, f, sign)) < 1) break;
    d.begin(f, held);
    const pair_view s{f, d.m_f(f), d.e_f(f), d.m_prev(f), d.e_prev(f),
                      zero_or_unordered(v[f - 1]), e_0};
    held = correct_sign(t, s, sign, mant_length);
    held = correct_level(t, d.m_prev(f), d.e_prev(f), f - 1) || held;
    d.end(f);
  }
  d.finish(held);
}

}  // namespace

void sign_pass(const listed_tracer &t, double *m, int *e, const double *v, int count, int sign,
               int mant_length) {
  listed_segments d{m, e};
  pass(t, d, scalar_kernels, v, count - 1, sign, mant_length, e[0]);
}

// A vector table takes the pass a vector of steps at a time as far as it
// holds (sign_pass_lanes.h) and the chain goes on from where it stops, with
// the segment there as the step above left it.
void sign_pass_in_place(const kernel_table &k, double *v, int from, int sign, int mant_length) {
  silent_segments d{v};
  int e_0;
  split_double(v[0], &e_0);
  bool held = false;
  if (k.sign_pass && from >= min_vector_count) {
    const int resume = k.sign_pass(v, from, sign, mant_length, &d.mf, &d.ef);
    if (resume == 0) return;
    held = true;
    from = resume;
  }
  pass(silent_tracer{}, d, k, v, from, sign, mant_length, e_0, held);
}
