// The sign pass of a silent call (sign_pass.cpp) a vector of steps at a
// time, templates over a lane type L (lanes_avx2.h, lanes_avx512.h), each
// instantiated in one file only, between the target pragmas of its lane
// type: include it there.
//
// The pass is a chain only in name: step f + 1 hands segment f a
// correction of 2^(e(f + 1) - e(f) - L), far below segment f's mantissa,
// which changes neither its sign nor its level, so step f acts on its own
// segment as if nothing had come. Each lane makes one step on that
// assumption, with the pass's own operations on the same values, and the
// vector is kept only where the assumption holds in every lane:
// - every segment is zero or a normal double, and the powers are normal;
// - the corrected mantissa a(f) needs no level correction, and has the sign
//   of the fresh one (the step below took its own correction from that).
// A zero segment that a correction reaches fails the last: the correction
// is its whole mantissa, of the wrong sign, and would chain on.
// Where a vector fails, the chain itself goes on from the step above it,
// which the vector's outputs have not reached yet.
#ifndef QUORVSUM_SIGN_PASS_LANES_H
#define QUORVSUM_SIGN_PASS_LANES_H

#include "arith/normalize_steps.h"

#ifndef QV_EARLIER_NORMALIZE
#error "build switches missing: configure through build/variants.cmake"
#endif

template <class L>
struct sign_lanes {
  typename L::vec sign, half, one;
  typename L::ints mant_length;
};

// The raw segments of the steps just above the ones at hand, their
// exponents and their mantissas as the step above them left them (lane 0
// is the one right above).
template <class L>
struct steps_above {
  typename L::vec raw, a;
  typename L::ints e;
};

// Whether a mantissa needs no level correction: zero, or at least 1/2 and
// at most 1 (below 1 for the earlier normalizer, which halves 1 itself).
template <class L>
QV_ALWAYS_INLINE unsigned level_kept(typename L::vec a, const sign_lanes<L> &k) {
  const typename L::vec size = L::magnitude(a);
  const unsigned upper = QV_EARLIER_NORMALIZE ? L::less(size, k.one) : L::not_greater(size, k.one);
  return L::equal_zero(a) | (L::not_less(size, k.half) & upper);
}

// The lanes whose mantissa has the wrong sign, that is the ones a step
// corrects by adding the sign.
template <class L>
QV_ALWAYS_INLINE unsigned wrong_sign(typename L::vec m, const sign_lanes<L> &k) {
  return L::less(L::mul(m, k.sign), L::zero());
}

// Steps p .. p + width - 1 (the ones from 1 to from; lane p = 0 stands for
// segment 0, which gets no step of its own), its outputs into v, and the
// segments' state into *above. False, with nothing written, where a lane
// fails.
template <class L>
QV_ALWAYS_INLINE bool sign_steps(double *v, int p, int from, const sign_lanes<L> &k,
                                 steps_above<L> *above) {
  using vec = typename L::vec;
  const int left = from + 1 - p;  // lanes up to segment from
  const bool whole = left >= static_cast<int>(L::width);
  const vec raw = whole ? L::load(v + p) : L::load_first(v + p, left);
  typename L::ints e;
  unsigned ok;
  const vec m = L::split(raw, &e, &ok);
  // The lanes that are steps, and the ones below segment from, which the
  // step above corrects where its own segment has the wrong sign.
  const unsigned steps = whole ? L::all : (1u << left) - 1;
  const unsigned below_top =
      left - 1 >= static_cast<int>(L::width) ? L::all : (1u << (left - 1)) - 1;
  const unsigned comes = wrong_sign<L>(L::shift_in(raw, above->raw), k) & below_top;
  unsigned power_ok;
  const typename L::ints place = L::sub_ints(L::sub_ints(L::shift_in_ints(e, above->e), e), k.mant_length);
  const vec power = L::power(place, &power_ok);
  const vec a = L::select(comes, L::sub(m, L::mul(k.sign, power)), m);
  // The step's own correction, decided on a; segment 0 has no step.
  const unsigned stepping = p == 0 ? steps & (L::all - 1) : steps;
  const unsigned own = wrong_sign<L>(a, k) & stepping, fresh = wrong_sign<L>(m, k) & stepping;
  unsigned scale_ok;
  const vec out = L::mul(L::select(own, L::add(a, k.sign), a), L::power(e, &scale_ok));
  ok &= (power_ok | ~comes) & level_kept<L>(a, k) & scale_ok & ~(own ^ fresh);
  if (((ok | ~steps) & L::all) != L::all) return false;
  if (whole) L::store(v + p, out);
  else L::store_first(v + p, out, left);
  above->raw = raw;
  above->a = a;
  above->e = e;
  return true;
}

// The pass from step from down by vectors, as long as they hold: returns
// the step to go on from with the chain (0 when none is left), whose
// segment's mantissa and exponent as the step above left them are in *m,
// *e (the segment itself may hold the vector's output already).
template <class L>
QV_ALWAYS_INLINE int sign_pass_lanes(double *v, int from, int sign, int mant_length, double *m,
                                     int *e) {
  const sign_lanes<L> k{L::set1(sign), L::set1(0.5), L::set1(1.0), L::set1_int(mant_length)};
  steps_above<L> above{L::zero(), L::zero(), L::set1_int(0)};
  for (int p = from / static_cast<int>(L::width) * static_cast<int>(L::width); p >= 0;
       p -= L::width) {
    if (sign_steps<L>(v, p, from, k, &above)) continue;
    const int resume = p + static_cast<int>(L::width);
    if (resume > from) {  // nothing done: the chain from the start
      *m = split_double(v[from], e);
      return from;
    }
    *m = L::first(above.a);
    *e = L::first_int(above.e);
    return resume;
  }
  return 0;
}

#endif
