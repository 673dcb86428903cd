// The forms of the carry chain (src/arith/carry_chain.h) against the chain
// as its steps read, taken one after the other here, bit for bit: the
// serial form, the fused one, and the lookahead for AVX2 and for AVX-512,
// as a call takes them (carry_chain) and the lookahead called directly at
// every length. Each form runs where the processor has it.
//
// The vectors are the ones where the lookahead's reasoning could fail:
// fractions just below and above integers, values just below 2^L and 2^52
// and past them, runs where a carry propagates over more than one group of
// 64 and more than 4096 segments, the counterexamples to the lookahead
// without check (D), mirrored vectors, leading zeros of either sign
// (which decide the sign of a zero r[0]), mixed signs, infinities,
// subnormal segments, L = 1 to 52, and lengths around the group size and
// the length where a call starts to take the lookahead.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith_support.h"

namespace {

chain_scales scales_for(int mant_length, int top) { return chain_scales_for(top, mant_length); }

// The last carry scaled back into r[0]; past the largest double the sum is
// that infinity alone.
void finish(vec &r, double c, const chain_scales &s) {
  r[0] = c * s.scale;
  if (std::isinf(r[0]) && std::isfinite(c))
    for (std::size_t j = 1; j < r.size(); j++) r[j] = 0.0;
}

// The chain, one step after the other, as carry_chain.h states it.
vec reference_chain(const vec &w, const chain_scales &s) {
  vec r(w.size() + 1);
  double c = 0;
  for (int j = static_cast<int>(w.size()) - 1; j >= 0; j--) {
    const double y = scaled_segment(w[j], s.top, s.up) + c;
    const double t = std::trunc(y);
    r[j + 1] = (y - t) * s.scale;
    c = t * s.down;
  }
  finish(r, c, s);
  return r;
}

vec through_table(const kernel_table &k, const vec &w, const chain_scales &s) {
  vec r = w;
  r.push_back(0.0);
  carry_chain(k, r.data(), r.data(), static_cast<int>(w.size()), s);  // in place, as a call
  return r;
}

// The table's own chain at any length (the lookahead, in the vector ones).
vec own_chain(const kernel_table &k, const vec &w, const chain_scales &s) {
  vec r(w.size() + 1);
  finish(r, k.carry_chain(w.data(), r.data(), static_cast<int>(w.size()), s), s);
  return r;
}

// Every table this processor runs against the chain, as a call takes it
// and its own chain at any length.
void expect_forms_match(const vec &w, const chain_scales &s, const std::string &what) {
  const std::string expected = bits_of(reference_chain(w, s));
  for (const kernel_table *k : runnable_tables()) {
    const std::string where = std::string(k->name) + ", " + what + ", L " +
                              std::to_string(s.mant_length) + " top " + std::to_string(s.top);
    ASSERT_EQ(bits_of(through_table(*k, w, s)), expected) << where << ": " << bits_of(w);
    ASSERT_EQ(bits_of(own_chain(*k, w, s)), expected) << where << " own: " << bits_of(w);
  }
}

// Segments as the chain sees them, x(j), stored as segments of the
// exponent top: w = x * 2^(top - L), which scaled_segment takes back to x.
vec stored(const vec &x, int mant_length, int top) {
  vec w(x.size());
  for (std::size_t j = 0; j < x.size(); j++) w[j] = std::ldexp(x[j], top - mant_length);
  return w;
}

// expect_forms_match on x stored at top, then on its mirror image.
void expect_both_signs(vec x, int mant_length, int top, const std::string &what) {
  for (const char *side : {"", " mirrored"}) {
    ASSERT_NO_FATAL_FAILURE(expect_forms_match(stored(x, mant_length, top),
                                               scales_for(mant_length, top), what + side));
    for (double &v : x) v = -v;
  }
}

struct chain_source {
  std::mt19937_64 rng{20261225};
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  double unit() { return std::uniform_real_distribution<double>(0, 1)(rng); }

  // A fraction that lies where rounding and truncation meet: 0, just
  // above 0, a half, just below 1, or anything.
  double fraction(int mant_length) {
    switch (between(0, 5)) {
      case 0: return 0;
      case 1: return std::ldexp(1.0, -between(1, 60));
      case 2: return 0.5;
      case 3: return 1 - std::ldexp(1.0, -between(1, 53));
      case 4: return 1 - std::ldexp(1.0, -between(1, mant_length + 2));
      default: return unit();
    }
  }

  // One x >= 0 of a vector whose segments reach up to 2^bits.
  double magnitude(int mant_length, int bits) {
    switch (between(0, 9)) {
      case 0: return 0;
      case 1: return std::ldexp(1.0, bits) - std::ldexp(1.0, between(bits - 53, bits - 1));
      case 2: return std::ldexp(1.0, mant_length) - fraction(mant_length);
      case 3: return std::ldexp(1.0, mant_length) - 1;  // propagates
      case 4: return std::ldexp(1.0, between(0, bits - 1)) - std::ldexp(1.0, -between(1, 53));
      default: {
        const double whole = std::floor(std::ldexp(unit(), between(0, bits)));
        const double x = whole + fraction(mant_length);
        return x < std::ldexp(1.0, bits) ? x : whole;
      }
    }
  }

  // Vectors of every kind the lookahead tells apart.
  vec chain_input(int n, int mant_length) {
    const int kind = between(0, 9);
    // How far up the segments reach: below 2^L as a normal form's, a few
    // bits past it as a raw sum's, up to and past 2^52.
    const int reach[] = {mant_length, mant_length + 2, 52, 54};
    const int bits = reach[kind < 5 ? between(0, 1) : between(0, 3)];
    vec x(static_cast<std::size_t>(n));
    for (double &v : x) v = magnitude(mant_length, bits);
    if (chance(50)) for (double &v : x) v = -v;  // mirrored
    if (kind == 5) {  // mixed signs: groups outside the domain
      for (double &v : x) if (chance(5)) v = -v;
    }
    if (kind == 6)
      x[static_cast<std::size_t>(between(0, n - 1))] = chance(50) ? INFINITY : -INFINITY;
    if (kind >= 7 || chance(10)) {  // leading zeros of either sign
      const int zeros = between(0, n);
      for (int j = 0; j < zeros; j++) x[static_cast<std::size_t>(j)] = chance(50) ? 0.0 : -0.0;
    }
    for (double &v : x) if (v == 0 && chance(30)) v = -v;  // zeros of both signs anywhere
    return x;
  }

  int top() {
    if (chance(70)) return between(-60, 60);
    return chance(50) ? between(-1073, -990) : between(990, 1023);
  }
};

const int lengths[] = {1,  2,  3,  4,  5,  7,  8,  9,   15,  16,  17,  23,  31,  32,  33,
                       47, 63, 64, 65, 66, 96, 127, 128, 129, 130, 191, 192, 193, 257, 700};

TEST(CarryChain, EveryFormMatchesTheChain) {
  chain_source src;
  const int widths[] = {1, 2, 3, 5, 10, 21, 22, 23, 26, 30, 40, 51, 52};
  for (int round = 0; round < 12000; round++) {
    const int n = lengths[src.between(0, static_cast<int>(std::size(lengths)) - 1)];
    const int mant_length = widths[src.between(0, static_cast<int>(std::size(widths)) - 1)];
    const int top = src.top();
    const vec w = stored(src.chain_input(n, mant_length), mant_length, top);
    ASSERT_NO_FATAL_FAILURE(
        expect_forms_match(w, scales_for(mant_length, top), "round " + std::to_string(round)));
  }
}

// From 53 bits on no x of a work vector lies below 2^52, and the vector
// paths take the chain; every form must still give its bits.
TEST(CarryChain, WidthsPastTheLookaheadMatchTheChain) {
  chain_source src;
  for (int mant_length : {53, 60, 200, 1023}) {
    for (int round = 0; round < 200; round++) {
      const int n = lengths[src.between(0, static_cast<int>(std::size(lengths)) - 1)];
      vec w(static_cast<std::size_t>(n));
      for (double &v : w) v = std::ldexp(src.unit(), src.between(-60, 0));
      ASSERT_NO_FATAL_FAILURE(expect_forms_match(w, scales_for(mant_length, 0), "L past 52"));
    }
  }
}

// A carry that one segment generates and that every segment below it
// passes on: x = 2^L - 1 takes a carry of 1 - 2^-L to 2^L - 2^-L and one
// of 1 to 2^L. The runs cross one and many groups of 64.
TEST(CarryChain, PropagateRunsLongerThanAGroup) {
  chain_source src;
  for (int mant_length : {1, 2, 22, 52}) {
    for (int n : {66, 129, 200, 4097, 4100, 5000}) {
      const double most = std::ldexp(1.0, mant_length) - 1;
      vec x(static_cast<std::size_t>(n), most);
      // The carry of 1 starts below the top segment, which gives 1 - 2^-L.
      x[static_cast<std::size_t>(n - 2)] = std::ldexp(1.0, mant_length) - 0.5;
      if (src.chance(50)) x[static_cast<std::size_t>(src.between(0, n - 3))] = 0.25;  // one kill
      ASSERT_NO_FATAL_FAILURE(expect_both_signs(x, mant_length, 3, "run of " + std::to_string(n)));
    }
  }
}

// Where a segment's integer part may reach two past its base, check (D)
// must send the group to the chain:
// - a carry of exactly 1 into 1 - 2^-53 is a tie that rounds up to 2, two
//   past its integer part: x = {1 - 2^-53, 2^L - 1/2, 2^L - 1};
// - a carry of more than 1 comes from a segment of 1.5 * 2^2L two places
//   up: x = {1/2, 3/4, 1/2, 1.5 * 2^2L} (L <= 25) hands 2^L + 2^L/2 to the
//   third segment, which hands 1.5 to the second: 3/4 + 1.5 has the
//   integer part 2 where the second segment's own base is 0.
// Each is set at the top of random segments, at every place of a group.
TEST(CarryChain, CheckDCounterexamples) {
  chain_source src;
  for (int mant_length = 1; mant_length <= 52; mant_length++) {
    const double p = std::ldexp(1.0, mant_length);
    std::vector<vec> family = {{1 - 0x1p-53, p - 0.5, p - 1}};
    if (2 * mant_length + 1 < 52) family.push_back({0.5, 0.75, 0.5, 1.5 * p * p});
    for (const vec &core : family) {
      for (int below : {0, 1, 5, 29, 60, 61, 62, 63, 64, 65, 100}) {
        vec x(static_cast<std::size_t>(below));
        for (double &v : x) v = src.magnitude(mant_length, mant_length);
        x.insert(x.end(), core.begin(), core.end());  // the top segment's carry is 0
        ASSERT_NO_FATAL_FAILURE(
            expect_both_signs(x, mant_length, 0, "check (D) above " + std::to_string(below)));
      }
    }
  }
}

// The sign of a zero r[0] is the chain's: it comes through the leading
// zeros of x from the first segment that is not zero, +0.0 as soon as one
// +0.0 meets a zero carry. Mirrored vectors make the carries negative.
TEST(CarryChain, SignedZerosAtSegmentZero) {
  chain_source src;
  for (int round = 0; round < 3000; round++) {
    const int mant_length = src.chance(50) ? 1 : src.between(2, 52);
    const int n = lengths[src.between(0, static_cast<int>(std::size(lengths)) - 1)];
    vec x(static_cast<std::size_t>(n));
    for (double &v : x) v = -src.magnitude(mant_length, mant_length);
    const int zeros = src.between(1, n);
    for (int j = 0; j < zeros; j++) x[static_cast<std::size_t>(j)] = src.chance(50) ? 0.0 : -0.0;
    // Segments of magnitude below 1 give zero integer parts, whose sign the
    // carry then hands down.
    if (zeros < n) x[static_cast<std::size_t>(zeros)] = -src.unit() / 2 - 0x1p-60;
    if (src.chance(20)) for (double &v : x) v = -v;
    ASSERT_NO_FATAL_FAILURE(expect_forms_match(stored(x, mant_length, mant_length),
                                               scales_for(mant_length, mant_length),
                                               "zeros " + std::to_string(zeros)));
  }
}

// Hand-checked chains (tests/data/carry_chain.txt): x as the chain sees
// it, top = L.
TEST(CarryChain, TableCases) {
  for (const auto &row : read_table("carry_chain.txt")) {
    SCOPED_TRACE(row[0]);
    const int mant_length = std::stoi(row[1]);
    const vec x = parse_vector(row[2]);
    const chain_scales s = scales_for(mant_length, mant_length);
    const vec w = stored(x, mant_length, mant_length);
    EXPECT_EQ(bits_of(reference_chain(w, s)), bits_of(parse_vector(row[3])));
    ASSERT_NO_FATAL_FAILURE(expect_forms_match(w, s, row[0]));
  }
}

}  // namespace
