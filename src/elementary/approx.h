// Approximations of real values with a bound on their error, and the
// rounding of a function from them: work out the value to more bits than
// the result has, round it where the error cannot change the rounding,
// else work it out again to more bits (Ziv's strategy).
#ifndef QUORVSUM_APPROX_H
#define QUORVSUM_APPROX_H

#include <algorithm>

#include "elementary/elementary.h"

// m * 2^e, within err * 2^e of the value it stands for.
struct approx {
  big_int m;
  std::int64_t e = 0;
  std::uint64_t err = 0;
};

struct math_context {
  // pi and ln 2 times 2^w within 2 units, at the most bits asked so far
  // (fixed.h); w < 0 until first asked.
  big_int pi, ln2;
  std::int64_t pi_w = -1, ln2_w = -1;
  // ln 10 times 2^w within 2 units, kept as pi and ln 2 are
  // (exp_log_parts.cpp).
  big_int ln10;
  std::int64_t ln10_w = -1;
  // log_steps[j] = -log(1 - 2^-j) times 2^log_steps_w within 2 units, for
  // the logarithms' reduction (log_steps.cpp); empty until first asked.
  big_vector<big_int> log_steps;
  std::int64_t log_steps_w = -1;
  // Two rows of elem_count doubles: the roundings of an interval's ends.
  big_vector<double> ends;
  // The row's arguments (math_rows sets them), for near_tie_bits.
  const math_arg *args[2] = {nullptr, nullptr};
};

// The bits past the cap that a result near a tie may need where its
// arguments are tiny or near +-1: f(x) = x (1 + c x^k) or sqrt(2 t)
// (1 + c t) with x itself a tie at the result's precision lies within
// about x^2 of it, relative. Twice the arguments' distance in bits from
// 0 and from +-1, and 64 more.
std::int64_t near_tie_bits(const math_context *c);

// Row i of r as the rounding of every value within y's error, when they
// all round alike (they do unless a rounding boundary lies within the
// error, or the error reaches zero); false where they do not.
bool round_approx(const approx &y, const result_rows &r, std::size_t i, math_context *c);

// Row i of r as the nearest form of the exact value x * 2^base, negated
// where negative (x > 0), or +0 for x = 0.
void round_exact(const big_int &x, std::int64_t base, bool negative, const result_rows &r,
                 std::size_t i);

// The bits of the result, mant_length * elem_count.
static inline std::int64_t result_bits(const result_rows &r) {
  return static_cast<std::int64_t>(r.mant_length) * r.elem_count;
}

// The precision a function is first worked out to, and the most it is
// ever worked out to: the closest known cases of every function lie
// within about 2^-(2p + log2 p) of a boundary, far short of the cap.
static inline std::int64_t first_precision(std::int64_t bits) { return bits + 32; }
static inline std::int64_t precision_cap(std::int64_t bits) { return 3 * bits + 128; }

// Row i of r as the function that approximate(prec, &y) works out: y
// within 2^-prec of the value relative to it (or closer), for any prec.
// The precision grows by half each time the rounding is not settled; at
// the cap, raised once by near_tie_bits, y's own rounding is taken.
// Exact results, whose approximations could straddle a tie for ever, are
// the caller's to find first.
template <typename approx_fn>
void round_function(approx_fn approximate, const result_rows &r, std::size_t i, math_context *c) {
  const std::int64_t bits = result_bits(r);
  std::int64_t cap = precision_cap(bits);
  bool raised = false;
  approx y;
  for (std::int64_t prec = first_precision(bits);; prec = std::min(cap, prec + prec / 2)) {
    approximate(prec, &y);
    if (round_approx(y, r, i, c)) return;
    if (prec < cap) continue;
    if (raised) break;
    cap += near_tie_bits(c);
    raised = true;
  }
  round_exact(abs(y.m), y.e, y.m < 0, r, i);
}

#endif
