// Binary splitting of the constants' series (constant_series.h).
#include "elementary/constant_series.h"

#include <cmath>

#include "ops/square_root.h"

namespace {

// Chudnovsky: 426880 sqrt(10005) / pi = sum_j t_j, t_j = t_(j-1) p(j) /
// q(j) times a(j) / a(j-1), with p(j) = (6j-5)(2j-1)(6j-1), q(j) = -j^3
// 640320^3 / 24 and a(j) = 13591409 + 545140134 j. For [lo, hi): P and Q
// the products of p and q, T / Q the terms' sum over the product of the
// q before lo.
struct chudnovsky_sums {
  big_int p, q, t;
};

void chudnovsky_split(std::uint64_t lo, std::uint64_t hi, chudnovsky_sums *s) {
  if (hi - lo == 1) {
    const std::uint64_t j = lo;
    s->p = j == 0 ? 1 : (6 * j - 5) * (2 * j - 1) * (6 * j - 1);
    s->q = j == 0 ? big_int(1) : big_int(j * j * j) * 10939058860032000u;
    s->t = s->p * (13591409 + 545140134 * j);
    if (j & 1) s->t = -s->t;
    return;
  }
  chudnovsky_sums right;
  const std::uint64_t mid = lo + (hi - lo) / 2;
  chudnovsky_split(lo, mid, s);
  chudnovsky_split(mid, hi, &right);
  s->t *= right.q;
  s->t += s->p * right.t;
  s->p *= right.p;
  s->q *= right.q;
}

// e - 1 = sum_(j >= 1) 1 / j!: over [lo, hi), P / Q = sum_(j = lo+1..hi)
// lo! / j!, Q = hi! / lo!.
void e_split(std::uint64_t lo, std::uint64_t hi, big_int *p, big_int *q) {
  if (hi - lo == 1) {
    *p = 1;
    *q = hi;
    return;
  }
  big_int p2, q2;
  const std::uint64_t mid = lo + (hi - lo) / 2;
  e_split(lo, mid, p, q);
  e_split(mid, hi, &p2, &q2);
  *p *= q2;
  *p += p2;
  *q *= q2;
}

// atan(1/k) or atanh(1/k) = sum_j 1 / ((2j+1) q_0 ... q_j), q_0 = k, q_j
// = -+k^2: over [lo, hi), B and Q the products of 2j+1 and q_j, T / (B Q)
// the terms' sum over the product of the q before lo.
struct arc_sums {
  big_int b, q, t;
};

void arc_split(std::uint64_t lo, std::uint64_t hi, std::uint64_t k, bool alternating,
               arc_sums *s) {
  if (hi - lo == 1) {
    s->b = 2 * lo + 1;
    s->q = lo == 0 ? k : k * k;
    if (alternating && lo != 0) s->q = -s->q;
    s->t = 1;
    return;
  }
  arc_sums right;
  const std::uint64_t mid = lo + (hi - lo) / 2;
  arc_split(lo, mid, k, alternating, s);
  arc_split(mid, hi, k, alternating, &right);
  s->t *= right.b * right.q;
  s->t += s->b * right.t;
  s->b *= right.b;
  s->q *= right.q;
}

}  // namespace

big_int chudnovsky_pi(std::int64_t w) {
  // |t_j| <= 1728^j a(j) / 640320^(3j) < 2^30 (j+1) 2^(-47.1 j) (the
  // factorials' ratio (6j)! / ((3j)! j!^3) is below 1728^j): past n terms
  // with 47 n >= w + 64 the tail is below 2^-(w+20) of the sum (> 2^23).
  // The root is within a unit, times 426880 Q / T < 0.04; the quotient
  // cut within one more.
  const std::uint64_t n = static_cast<std::uint64_t>(w + 64 + 46) / 47;
  chudnovsky_sums s;
  chudnovsky_split(0, n, &s);
  static const big_int c = 10005;  // a static: GCC, inlining a temporary's
                                   // destructor, warns of uninitialized limbs
  big_int num = c << static_cast<std::uint64_t>(2 * w);
  num = integer_root(num);
  num *= s.q;
  num *= 426880u;
  return num / s.t;
}

big_int e_series(std::int64_t w) {
  // The tail past n terms is below 2 / (n+1)!, below a quarter of a unit
  // once n! >= 2^(w+3) (log2 n! summed in doubles, whose rounding is far
  // below the bit to spare); the quotient cut within one more.
  std::uint64_t n = 1;
  for (double bits = 0; bits < static_cast<double>(w) + 3; n++)
    bits += std::log2(static_cast<double>(n + 1));
  big_int p, q;
  e_split(0, n, &p, &q);
  p += q;
  p <<= static_cast<std::uint64_t>(w);
  return p / q;
}

big_int arc_inverse(std::uint64_t k, std::int64_t w, bool alternating) {
  // The tail past n terms is below k^-(2n+1) / (1 - k^-2) <= (4/3) 2^-(w+1)
  // once k^(2n+1) >= 2^(w+1) (log2 k taken a little low); the quotient
  // cut within one more.
  const double lg = std::log2(static_cast<double>(k)) * (1 - 1e-9);
  const double terms = std::ceil((static_cast<double>(w + 1) / lg - 1) / 2);
  const std::uint64_t n = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(terms));
  arc_sums s;
  arc_split(0, n, k, alternating, &s);
  s.t <<= static_cast<std::uint64_t>(w);
  s.b *= s.q;
  return s.t / s.b;
}
