// The carry chain by lookahead, templates over a lane type L (lanes_avx2.h,
// lanes_avx512.h), each instantiated in one file only, between the target
// pragmas of its lane type: include it there.
//
// What a step of the chain (carry_chain.h) hands on is an integer part,
// and between neighbours it can take only two values. Take every x >= 0
// (a vector of x <= 0 is the mirror image, below) and below 2^52: carries
// are >= 0, every integer part stays exact, and rounding is monotone. Let
// T(j) = trunc(x(j)) and B(j) = trunc(x(j) + T(j + 1) * down), with
// T(count) = B(count) = 0: B(j) is what step j gives if the carry from
// step j + 1 is that step's own integer part alone, and t(j) >= B(j). If
// t(j + 1) is B(j + 1) or B(j + 1) + 1, step j's sum is one of
//   y_lo = x(j) + B(j + 1) * down,  y_hi = x(j) + (B(j + 1) + 1) * down,
// and check (D), trunc(y_hi) < B(j) + 2, makes t(j) one of B(j) and
// B(j) + 1 in turn. By induction from the top step, whose carry is exactly
// 0, each step either generates (trunc(y_lo) is B + 1 already), kills
// (trunc(y_hi) is B), or propagates: gives B + 1 exactly when the step
// above did.
//
// That is a carry-lookahead adder's problem. With bit b of a word for
// segment hi - b of a group (hi its top segment), one addition with carry,
// G + (G | P) + carry in, XORed with G and with G | P, gives every
// segment's incoming carry; each segment then takes y_lo or y_hi, which
// were made beside each other, and its integer part and remainder.
//
// Where every x is <= 0 the steps are those of -x with every sum, integer
// part and carry negated, as rounding to nearest and truncation are
// symmetric; the remainder y - t is then t' - y' of the negated values,
// which is +0.0 where they are equal, as y - t is.
//
// Where a group has a segment outside the domain, fails (D), or would be
// scaled otherwise than by one product, it is run through the chain
// itself, and the groups below go on by lookahead from its last integer
// part. Leading segments whose x is zero run through the chain too: the
// sign of a zero carry is then the chain's own, which decides the sign of
// a zero r[0].
#ifndef QUORVSUM_CARRY_LOOKAHEAD_H
#define QUORVSUM_CARRY_LOOKAHEAD_H

#include <cmath>
#include <cstdint>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"

// A group's bits, one a segment: as many vectors as the lanes' registers
// hold with their remainders (L::group_vectors). The vectors hold their
// segments in the opposite order of memory (L::load_reversed) and the
// group's top vector takes the lowest bits, so that a vector's lane mask,
// put in its place, has bit b for segment hi - b, and no word needs its
// bits reversed.
using carry_word = std::uint32_t;
template <class L>
struct group_shape {
  enum : unsigned { vectors = L::group_vectors, size = vectors * L::width };
};

// The incoming carry of each segment of a group, from the generate and
// generate-or-propagate bits of its segments and the carry into its top,
// which becomes the carry out of its lowest segment.
template <class L>
inline carry_word carries_in(carry_word gen, carry_word gen_or_prop, unsigned *carry) {
  const std::uint64_t sum = std::uint64_t{gen} + gen_or_prop + *carry;
  *carry = static_cast<unsigned>(sum >> group_shape<L>::size) & 1;
  return static_cast<carry_word>(sum) ^ gen ^ gen_or_prop;
}

// The factors of the vector steps in every lane: x = w * p, with p =
// 2^(L - top) times the sign of the domain, so that x >= 0, where that is
// the scaled segment (chain_x).
template <class L>
struct lane_scales {
  typename L::vec p, tiny, limit, down, scale, one, two;
};

// The integer parts T and B of the segments just above the ones at hand:
// the lowest vector made so far, whose last lane is the one right above.
template <class L>
struct above_parts {
  typename L::vec t0, base;
};

// A group of segments from segment first up: each one's remainder (scaled
// back) for either carry, the integer parts of its lowest vector for either
// carry, its generate and generate-or-propagate bits, and the lanes in the
// domain.
template <class L>
struct group {
  typename L::vec rem_lo[group_shape<L>::vectors], rem_hi[group_shape<L>::vectors];
  typename L::vec t_lo, t_hi;
  carry_word gen, gen_or_prop;
  unsigned ok;
};

// Segments p .. p + width - 1 as far as count - 1, reversed; lanes past
// it, and a vector wholly past it, are +0.0, which kill any carry.
template <class L>
QV_ALWAYS_INLINE typename L::vec segments_at(const double *w, int p, int count) {
  const int left = count - p;
  if (left >= static_cast<int>(L::width)) return L::load_reversed(w + p);
  return left > 0 ? L::load_first_reversed(w + p, left) : L::zero();
}

// The remainder y - t scaled back, in the chain's sign.
template <class L, bool mirrored>
QV_ALWAYS_INLINE typename L::vec remainder(typename L::vec y, typename L::vec t,
                                           const lane_scales<L> &k) {
  return L::mul(mirrored ? L::sub(t, y) : L::sub(y, t), k.scale);
}

// The lookahead's work on vector v of a group, segments p up.
template <class L, bool mirrored>
QV_ALWAYS_INLINE void classify(const double *w, int p, int count, const lane_scales<L> &k,
                               above_parts<L> *above, group<L> *g, unsigned v) {
  using vec = typename L::vec;
  const vec seg = segments_at<L>(w, p, count), x = L::mul(seg, k.p);
  const vec t0 = L::trunc(x);
  // Each sum x + n * 2^-L in one fused multiply-add: n * 2^-L is exact, an
  // integer times a power of two, so the sum rounds once either way.
  const vec base = L::trunc(L::fma(L::shift_in_reversed(t0, above->t0), k.down, x));
  const vec base_above = L::shift_in_reversed(base, above->base);
  const vec y_lo = L::fma(base_above, k.down, x);
  const vec y_hi = L::fma(L::add(base_above, k.one), k.down, x);
  g->t_lo = L::trunc(y_lo);
  g->t_hi = L::trunc(y_hi);
  g->rem_lo[v] = remainder<L, mirrored>(y_lo, g->t_lo, k);
  g->rem_hi[v] = remainder<L, mirrored>(y_hi, g->t_hi, k);
  const vec rise = L::sub(g->t_hi, base);  // 0 or 1, or (D) fails
  // The domain, and with it x being the scaled segment (see chain_x).
  g->ok &= L::within(seg, x, k.tiny, k.limit) & L::less(rise, k.two);
  const unsigned shift = (group_shape<L>::vectors - 1 - v) * L::width;
  g->gen |= static_cast<carry_word>(L::not_equal(g->t_lo, base) << shift);
  g->gen_or_prop |= static_cast<carry_word>(L::not_equal(rise, L::zero()) << shift);
  above->t0 = t0;
  above->base = base;
}

// Writes the group's remainders for the carries that came, r[first + 1 ..
// count] at most, and returns the integer part of segment first (in the
// domain's sign); *carry is the carry into the group's top and becomes the
// one out of it.
template <class L>
QV_ALWAYS_INLINE double resolve(const group<L> &g, double *r, int first, int count,
                                unsigned *carry) {
  enum : unsigned { vectors = group_shape<L>::vectors };
  const carry_word in = carries_in<L>(g.gen, g.gen_or_prop, carry);
  for (unsigned v = 0; v < vectors; v++) {
    const unsigned mask = (in >> ((vectors - 1 - v) * L::width)) & L::all;
    const typename L::vec rem = L::select(mask, g.rem_hi[v], g.rem_lo[v]);
    const int p = first + static_cast<int>(v * L::width), left = count - p;
    if (left >= static_cast<int>(L::width)) L::store_reversed(r + p + 1, rem);
    else if (left > 0) L::store_first_reversed(r + p + 1, rem, left);
  }
  const unsigned lowest = (in >> ((vectors - 1) * L::width)) & L::all;
  return L::last(L::select(lowest, g.t_hi, g.t_lo));
}

// Whether the groups below a group that ran through the chain may go on by
// lookahead from its last integer part t (in the domain's sign): t has
// that sign and keeps the integer parts exact.
static inline bool may_resume(double t) { return t >= 0 && t < 0x1p52; }

// The chain by lookahead over segments lo .. count - 1, where x(lo) is not
// zero and has the domain's sign (negative where mirrored): returns the
// integer part of step lo.
template <class L, bool mirrored>
QV_ALWAYS_INLINE double lookahead_from(const double *w, double *r, int lo, int count,
                                       const chain_scales &s) {
  enum : int { vectors = group_shape<L>::vectors, group_size = group_shape<L>::size };
  const double dir = mirrored ? -1.0 : 1.0;
  const lane_scales<L> k{L::set1(dir * s.product), L::set1(s.tiny),  L::set1(0x1p52),
                      L::set1(s.down),         L::set1(s.scale), L::set1(1.0),
                      L::set1(2.0)};
  above_parts<L> above{L::zero(), L::zero()};
  unsigned carry = 0;
  bool chained = false;  // the group above ran through the chain, and may not resume
  double t = 0;          // in the domain's sign
  for (int first = lo + (count - 1 - lo) / group_size * group_size; first >= lo;
       first -= group_size) {
    if (!chained) {
      group<L> g;
      g.gen = g.gen_or_prop = 0;
      g.ok = L::all;
      const above_parts<L> before = above;
      for (unsigned v = vectors; v-- > 0;)
        classify<L, mirrored>(w, first + static_cast<int>(v * L::width), count, k, &above, &g, v);
      if (g.ok == L::all) {
        t = resolve<L>(g, r, first, count, &carry);
        continue;
      }
      above = before;
    }
    // The chain itself, from the integer part of the segment above.
    const int hi = first + group_size - 1 < count - 1 ? first + group_size - 1 : count - 1;
    t = dir * chain_steps_fma(w, r, hi, first, dir * (L::last(above.base) + carry), s);
    above.t0 = above.base = L::set1(t);
    carry = 0;
    chained = !may_resume(t);
  }
  return dir * t;
}

// The whole chain over count segments, returning the integer part of step
// 0: the leading segments whose x is zero through the chain, and the rest
// by lookahead in the sign of the first one that is not, where the powers
// allow (L <= 52, 2^(L - top) a double).
template <class L>
QV_ALWAYS_INLINE double lookahead_chain(const double *w, double *r, int count,
                                        const chain_scales &s) {
  int lo = 0;
  double x = 0;
  while (lo < count && (x = chain_x(w[lo], s)) == 0) lo++;
  if (lo == count || s.mant_length > 52 || s.product == 0)
    return chain_steps_fma(w, r, count - 1, 0, 0.0, s);
  const double t = x > 0 ? lookahead_from<L, false>(w, r, lo, count, s)
                         : lookahead_from<L, true>(w, r, lo, count, s);
  return lo > 0 ? chain_steps_fma(w, r, lo - 1, 0, t, s) : t;
}

#endif
