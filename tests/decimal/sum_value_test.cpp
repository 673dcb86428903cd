// quorvsum's result read back exactly: with the current normalizer, the
// exact decimal of the sum is that of the operands' values added, worked
// out with MPFR, wherever keeps_every_bit says the sum keeps every bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "decimal_support.h"
#include "../gateway/gateway_support.h"
#include "mpfr_reference.h"
#include "random_quorvin.h"

namespace {

// Whether the sum of two canonical operands (as str2quorv makes them) of n
// segments of L bits keeps every bit, by the rule measured over L = 1 to
// 52, n = 1 to 8, gaps up to n * L + 60, both signs and the whole double
// range (docs/testing.md). top: a's leading exponent; gap: how far b's lies
// below it; lost: how far the exact sum's leading exponent lies below top.
bool keeps_every_bit(int L, int n, int gap, bool opposite, int lost, int top) {
  const int q = gap / L, r = gap % L;
  // Raw addition adds two segments below 2^top each: from 2^1024 on, that
  // overflows where the value does not.
  if (top > 1023) return false;
  // A sign correction puts bits as low as 2^(top - 2L - r), L lower for
  // each leading segment cancelled away; below 2^-1074 they are lost.
  if (opposite && top - r - L * ((lost + 1) / L) < 2 * L - 1074) return false;
  if (n == 1) {
    if (q == 0) return L + gap <= (opposite ? 53 : 52);  // one double addition
    if (q == 1) return L <= 26;                          // the carry, as below
    return !opposite || L <= 26;  // b's correction reaches segment 0 as a carry
  }
  // The carry adds up to L bits below a segment's point to up to L + 1
  // above it, in one double.
  if (L > 26) return false;
  if (!opposite) return true;
  // A sign correction subtracts 2^(e - L), e the corrected segment's
  // exponent, from the segment above: 2L + r - 1 bits below the top of a
  // segment both operands add to ...
  if (q < n && 2 * L + r > 54) return false;
  // ... or, in a zero segment of b's (so from 3 segments on), 2L + r - 2
  // bits below the 1 its mantissa gains when it is corrected in turn.
  if (q >= n && n >= 3 && 2 * L + r > 55) return false;
  // Leading bits that cancel widen the carry's sums by as many bits; to 17
  // bits a segment's worth of them still fits.
  if (gap <= 1 && L >= 18 && 2 * L + lost > 53 - gap) return false;
  return true;
}

enum class signs { same, opposite, mixed };

struct sum_kind {
  int mant_length;
  int max_n;        // operands of 1 to max_n segments
  int max_gap;      // b's leading exponent 0 to max_gap below a's (any_gap: n * L + 60)
  int remainder;    // or, when not any_remainder, q * L + remainder below, q to n + 1
  signs sign;
  bool cancelling;  // at gaps 0 and 1, now and then b's leading segments
                    // (nearly) cancel a's
};
constexpr int any_gap = -1, any_remainder = -1;

const sum_kind kinds[] = {
    {1, 8, 3, any_remainder, signs::mixed, true},
    {7, 8, 21, any_remainder, signs::mixed, true},
    {22, 8, 21, any_remainder, signs::same, false},
    // Any gap, both signs, any cancellation: L = 17 is the widest where
    // cancelling costs nothing.
    {1, 8, any_gap, any_remainder, signs::mixed, true},
    {7, 8, any_gap, any_remainder, signs::mixed, true},
    {17, 8, any_gap, any_remainder, signs::opposite, true},
    // Same signs keep every bit up to 26 bits, opposite ones where the
    // gap's remainder and the bits cancelled are small enough ...
    {22, 8, any_gap, any_remainder, signs::same, false},
    {22, 8, any_gap, any_remainder, signs::opposite, true},
    {26, 8, any_gap, any_remainder, signs::same, false},
    {26, 8, any_gap, any_remainder, signs::opposite, true},
    // ... up to 53 - 2L - gap bits cancelled at gaps 0 and 1, from L = 18 ...
    {18, 8, 1, any_remainder, signs::opposite, true},
    {22, 8, 1, any_remainder, signs::opposite, true},
    // ... up to the widest remainders: 54 - 2L where the operands overlap,
    // one more where they do not.
    {22, 8, any_gap, 10, signs::opposite, false},
    {22, 8, any_gap, 11, signs::opposite, false},
    {26, 8, any_gap, 2, signs::opposite, false},
    {26, 8, any_gap, 3, signs::opposite, false},
    // One segment of 52 bits: double addition where it is exact.
    {52, 1, any_gap, any_remainder, signs::mixed, false},
};

// Chunk i of a canonical operand: |segment i| / 2^(top - L).
double chunk(const vec &q, int i, int mant_length, int top) {
  return std::ldexp(std::fabs(q[static_cast<std::size_t>(i)]), mant_length - top);
}

void set_chunk(vec &q, int i, double c, int mant_length, int top, bool negative) {
  const double s = std::ldexp(c, top - mant_length);
  q[static_cast<std::size_t>(i)] = negative && c != 0 ? -s : s;
}

// Now and then makes later chunks 0 or 1: a segment of one unit (after a
// zero one) is where sign corrections reach lowest.
void add_tiny_chunks(random_source &g, vec &q, int mant_length, int top) {
  if (!g.chance(30)) return;
  for (int i = 1; i < static_cast<int>(q.size()); i++)
    if (g.chance(40)) set_chunk(q, i, g.chance(50) ? 0 : 1, mant_length, top, q[0] < 0);
}

// Makes b, of the other sign, cancel a's first j segments all but a last
// random few bits: at gap 0 b's chunks copy a's, at gap 1 a's read
// 1000...0 and b's 1111...1, the last of them less some random delta.
void make_cancelling(random_source &g, vec &a, vec &b, int mant_length, int gap, int top) {
  const int n = static_cast<int>(a.size());
  const int j = g.between(1, n);
  const bool a_negative = a[0] < 0;
  const double ones = std::ldexp(1.0, mant_length) - 1;
  for (int i = 0; i < j; i++) {
    double ca = gap == 0 ? chunk(a, i, mant_length, top) : i == 0 ? std::ldexp(1.0, mant_length - 1) : 0;
    double cb = gap == 0 ? ca : ones;
    if (i == j - 1) {
      const double delta = static_cast<double>(g.bits(g.between(0, mant_length)));
      const double low = i == 0 ? std::ldexp(1.0, mant_length - 1) : 0;
      if (cb - delta >= low) cb -= delta;
    }
    set_chunk(a, i, ca, mant_length, top, a_negative);
    set_chunk(b, i, cb, mant_length, top - gap, !a_negative);
  }
}

// a's leading exponent: now near the bottom of the range, now near the
// top, now anywhere; b's at least on the grid of normal numbers.
int random_top(random_source &g, int mant_length, int gap) {
  const int lo = mant_length - 1074 + gap, hi = 1024;
  switch (g.between(0, 2)) {
    case 0: return g.between(lo, std::min(hi, lo + 64));
    case 1: return g.between(std::max(lo, hi - 64), hi);
    default: return g.between(lo, hi);
  }
}

TEST(SumValue, ExactDecimalOfTheSum) {
  if (QV_EARLIER_NORMALIZE) GTEST_SKIP() << "the earlier normalizer may round the sum";
  random_source g(20261231);
  const int trials = 1000;
  for (const sum_kind &k : kinds) {
    const int mant_length = k.mant_length;
    SCOPED_TRACE(mant_length);
    int kept = 0;
    for (int attempt = 0; kept < trials && attempt < 40 * trials; attempt++) {
      const int n = g.between(1, k.max_n);
      const int gap = k.remainder != any_remainder ? g.between(0, n + 1) * mant_length + k.remainder
                      : g.between(0, k.max_gap == any_gap ? n * mant_length + 60 : k.max_gap);
      const int top = random_top(g, mant_length, gap);
      vec a = random_canonical(g, mant_length, n, top, top);
      vec b = random_canonical(g, mant_length, n, top - gap, top - gap);
      const bool opposite = k.sign == signs::opposite || (k.sign == signs::mixed && g.chance(50));
      for (double &x : b)
        if (x != 0) x = std::copysign(x, opposite == (a[0] < 0) ? 1.0 : -1.0);
      add_tiny_chunks(g, a, mant_length, top);
      add_tiny_chunks(g, b, mant_length, top - gap);
      if (k.cancelling && opposite && gap <= 1 && g.chance(40)) make_cancelling(g, a, b, mant_length, gap, top);
      big_float va(2), vb(2);
      exact_value(a, mant_length, va);
      exact_value(b, mant_length, vb);
      big_float want(mpfr_get_prec(va.v) + mpfr_get_prec(vb.v) + 4 * mant_length + 64);
      ASSERT_EQ(mpfr_add(want.v, va.v, vb.v, MPFR_RNDN), 0);  // exact
      const int lost = mpfr_zero_p(want.v) ? 0 : top - static_cast<int>(mpfr_get_exp(want.v));
      if (!keeps_every_bit(mant_length, n, gap, opposite, lost, top)) continue;
      kept++;
      const call_outcome sum = quorvsum(1, {row(a), row(b), scalar(mant_length), scalar(n), scalar(0)});
      ASSERT_FALSE(sum.failed) << sum.error;
      const text_outcome text = quorv2str(sum.outputs[0], mant_length);
      ASSERT_FALSE(text.failed) << text.error;
      ASSERT_EQ(text.text, exact_decimal(want))
          << "L " << mant_length << "\na " << bits_of(a) << "\nb " << bits_of(b) << "\nsum "
          << bits_of(sum.outputs[0]);
    }
    EXPECT_EQ(kept, trials) << "too few sums the rule says are exact";
  }
}

}  // namespace
