// Rows made to sit where rounding is hardest, against MPFR: exact ties
// and values just beside them, cancellation to zero and to tiny values,
// results at the top of the exponent range and in the gradual-underflow
// zone, and zero operands beside values with bits below the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ops_rows.h"

namespace {

const int lengths[] = {1, 22, 52, 53};
const int counts[] = {1, 2, 5, 17};

int top_of(double x) {
  int e;
  std::frexp(x, &e);
  return e;  // |x| < 2^e
}

// A canonical number of n segments and, beside it, the one at half its
// last unit (the tie) or at that with a term far below to either side.
rows_of halfway_partners(random_source &g, int L, int N, rows_of *a) {
  rows_of b;
  for (int k = 0; k < 12; k++) {
    const vec x = random_canonical(g, L, N, -40, 40);
    const int half = top_of(x[0]) - L * N - 1;
    const double sign = g.chance(50) ? 1 : -1;
    vec y{sign * std::ldexp(1.0, half)};
    if (k % 3 == 1) y.push_back(std::ldexp(1.0, half - 60 + L));
    if (k % 3 == 2) y.push_back(-std::ldexp(1.0, half - 60 + L));
    a->push_back(x);
    b.push_back(y);
  }
  return b;
}

TEST(OpsTies, SumsOnAndBesideATie) {
  random_source g(1);
  for (int L : lengths)
    for (int N : counts) {
      rows_of a;
      const rows_of b = halfway_partners(g, L, N, &a);
      expect_reference({ref_op::add, a, b, L, N});
      expect_reference({ref_op::sub, a, b, L, N});
      expect_reference({ref_op::add, b, a, L, N});
    }
}

TEST(OpsTies, QuorvroundHalfway) {
  // N + 1 segments whose last chunk is exactly half a unit of the N
  // kept: a tie, to even; with one more segment to either side, not.
  random_source g(2);
  for (int L : lengths)
    for (int N : counts) {
      rows_of q;
      for (int k = 0; k < 12; k++) {
        vec x = random_canonical(g, L, N + 2, -40, 40);
        const double sign = x[0] < 0 ? -1 : 1;
        x[static_cast<std::size_t>(N)] = sign * std::ldexp(1.0, top_of(x[0]) - 1);
        x[static_cast<std::size_t>(N) + 1] = k % 3 == 0 ? 0 : (k % 3 == 1 ? 1 : -1) * std::ldexp(1.0, top_of(x[0]) - L);
        q.push_back(x);
      }
      expect_reference({ref_op::round, q, {}, L, N});
    }
}

TEST(OpsTies, ProductsQuotientsAndRootsOnATie) {
  // Exact values of P + 1 or P + 2 bits (P = L N) built in MPFR: products
  // of odd numbers whose lengths add up to them, dividends that are
  // divisor times such a quotient, squares of such roots. P + 1 bits with
  // the lowest set are a tie.
  random_source g(3);
  for (int L : lengths)
    for (int N : counts) {
      const long p = static_cast<long>(L) * N;
      rows_of ma, mb, da, db, sa;
      for (int k = 0; k < 10; k++) {
        const long extra = 1 + k % 2;
        big_float x(2), y(2), q(2), z(p + 80);
        const long xa = g.between(1, static_cast<int>(p + extra));
        random_odd(g, xa, g.between(-30, 30), x);
        random_odd(g, p + extra - xa + 1, g.between(-30, 30), y);
        ma.push_back(exact_segments(x, L));
        mb.push_back(exact_segments(y, L));
        // Dividend y * q for a divisor y of up to 100 bits.
        random_odd(g, g.between(1, 100), g.between(-30, 30), y);
        random_odd(g, p + extra, g.between(-30, 30), q);
        mpfr_set_prec(z.v, mpfr_get_prec(y.v) + mpfr_get_prec(q.v));
        if (mpfr_mul(z.v, y.v, q.v, MPFR_RNDN) != 0) std::abort();
        da.push_back(exact_segments(z, L));
        db.push_back(exact_segments(y, L));
        // A square of P + extra bits.
        random_odd(g, p + extra, g.between(-30, 30), q);
        mpfr_abs(q.v, q.v, MPFR_RNDN);
        mpfr_set_prec(z.v, 2 * mpfr_get_prec(q.v));
        if (mpfr_sqr(z.v, q.v, MPFR_RNDN) != 0) std::abort();
        sa.push_back(exact_segments(z, L));
      }
      expect_reference({ref_op::mul, ma, mb, L, N});
      expect_reference({ref_op::div, da, db, L, N});
      expect_reference({ref_op::sqrt, sa, {}, L, N});
    }
}

TEST(OpsTies, ManySmallTermsBelowTheFirstSumDecideATie) {
  // A tie, one tiny term above or below it inside the first window of
  // bits summed (the result's bits and 64 more), and four terms just
  // below that window that together outweigh the tiny one: the rounding
  // may settle only after it has summed them too. As the second operand
  // of a sum, and as the tail of one number rounded.
  random_source g(12);
  for (int L : lengths)
    for (int N : counts) {
      const int p = L * N;
      rows_of a, b, q;
      for (int k = 0; k < 8; k++) {
        const vec x = random_canonical(g, L, N, 1, 30);
        const int e = top_of(x[0]);
        const double side = k % 2 ? 1 : -1;  // the tiny term above or below the tie
        const double sign = x[0] < 0 ? -1 : 1;
        const double terms[] = {sign * std::ldexp(1.0, e - p - 1), sign * side * std::ldexp(1.0, e - p - 64),
                                -sign * side * std::ldexp(1.9, e - p - 66)};
        vec y{terms[0], std::ldexp(terms[1], L)};
        for (int j = 2; j < 6; j++) y.push_back(std::ldexp(terms[2], L * j));
        vec whole = x;
        for (std::size_t j = 0; j < y.size(); j++)
          whole.push_back(std::ldexp(y[j], L * N));
        a.push_back(x);
        b.push_back(y);
        q.push_back(whole);
      }
      expect_reference({ref_op::add, a, b, L, N});
      expect_reference({ref_op::round, q, {}, L, N});
    }
}

TEST(OpsCancellation, ToZeroAndToTinyValues) {
  // b equal to a, or a with its last unit moved, or a with segments
  // beyond a's far below: a - b is 0, one unit, or the tiny tail, which
  // must come out whole; quorvcmp sees the same signs.
  random_source g(4);
  for (int L : lengths)
    for (int N : counts) {
      rows_of a, b;
      for (int k = 0; k < 15; k++) {
        const vec x = random_canonical(g, L, g.between(1, N + 2), -600, 600);
        vec y = x;
        if (k % 3 == 1) y.back() += (g.chance(50) ? 1 : -1) * std::ldexp(1.0, top_of(x[0]) - L);
        if (k % 3 == 2) {
          const vec tail = random_canonical(g, L, g.between(1, 4), -20, 20);
          y.resize(x.size() + static_cast<std::size_t>(g.between(0, 30)), 0.0);
          y.insert(y.end(), tail.begin(), tail.end());
        }
        a.push_back(x);
        b.push_back(y);
      }
      const rows_of minus_b = [&] {
        rows_of r;
        for (const vec &y : b) r.push_back(negated(y));
        return r;
      }();
      expect_reference({ref_op::sub, a, b, L, N});
      expect_reference({ref_op::add, a, minus_b, L, N});
      expect_reference({ref_op::cmp, a, b, L, N});
      expect_reference({ref_op::cmp, b, a, L, N});
    }
}

TEST(OpsCancellation, QuorvsumOutputsAgainstTheirOwnValues) {
  // A non-normal number against its own value in canonical segments:
  // equal, and then one tiny term apart.
  random_source g(5);
  for (int L : lengths) {
    rows_of a, b;
    for (int k = 0; k < 16; k++) {
      const vec s = sum_output(g, L, g.between(1, 6), -50, 50);
      big_float x(2);
      exact_value(s, L, x);
      vec canonical = exact_segments(x, L);
      if (k % 2) canonical.push_back(g.chance(50) ? 0x1p-60 : -0x1p-60);
      a.push_back(s);
      b.push_back(canonical);
    }
    for (ref_op op : {ref_op::sub, ref_op::cmp, ref_op::add, ref_op::div})
      for (int N : {1, 3, 12}) expect_reference({op, a, b, L, N});
  }
}

TEST(OpsExponentRange, TopOfTheRange) {
  // Values up to 2^1024: sums and products past it are infinite, and so
  // is a value that rounds up to 2^1024 (all ones, then half a unit or
  // more); the largest value itself stays.
  random_source g(6);
  for (int L : lengths)
    for (int N : counts) {
      const auto large = [&] { return random_canonical(g, L, g.between(1, N + 2), 990, 1024); };
      const auto medium = [&] { return random_canonical(g, L, g.between(1, N + 2), 400, 620); };
      const auto small = [&] { return random_canonical(g, L, g.between(1, N + 2), -200, 0); };
      expect_reference({ref_op::add, draw_rows(10, large), draw_rows(10, large), L, N});
      expect_reference({ref_op::sub, draw_rows(10, large), draw_rows(10, large), L, N});
      expect_reference({ref_op::mul, draw_rows(10, medium), draw_rows(10, medium), L, N});
      expect_reference({ref_op::div, draw_rows(10, large), draw_rows(10, small), L, N});
      expect_reference({ref_op::sqrt, draw_rows(10, large), {}, L, N});
      expect_reference({ref_op::cmp, draw_rows(10, large), draw_rows(10, large), L, N});
      const double ones = std::ldexp(std::ldexp(1.0, L) - 1, 1024 - L);
      const double half = std::ldexp(1.0, 1023);
      const vec max_n(static_cast<std::size_t>(N), ones);
      vec up = max_n, tie = max_n, below = max_n;
      up.push_back(ones);
      tie.push_back(half);
      below.push_back(half);
      below.push_back(-std::ldexp(1.0, 1024 - L));
      expect_reference({ref_op::round, {max_n, up, tie, below, negated(tie)}, {}, L, N});
      expect_reference({ref_op::add, {max_n, max_n}, {{std::ldexp(1.0, 1023 - L * N)}, {std::ldexp(1.0, 1022 - L * N)}}, L, N});
    }
}

TEST(OpsExponentRange, GradualUnderflowZone) {
  // Values and results below 2^(L - 1074), where the grid stops at
  // 2^(L - 1074 - L N), and just above it: sums and roundings of such
  // values, products and quotients that land there, roots of them.
  random_source g(7);
  for (int L : lengths)
    for (int N : counts) {
      const int edge = L - 1074;
      const auto tiny = [&] { return random_canonical(g, L, g.between(1, N + 3), edge - L * N - 4, edge + 10); };
      const auto half_tiny = [&] { return random_canonical(g, L, g.between(1, N + 2), edge / 2 - 40, edge / 2 + 10); };
      const auto ordinary = [&] { return random_canonical(g, L, g.between(1, N + 2), 1, 60); };
      const auto subnormal_segments = [&] { return random_segments(g, g.between(1, 6), -1074, -1000); };
      expect_reference({ref_op::add, draw_rows(12, tiny), draw_rows(12, tiny), L, N});
      expect_reference({ref_op::sub, draw_rows(12, tiny), draw_rows(12, subnormal_segments), L, N});
      expect_reference({ref_op::round, draw_rows(12, subnormal_segments), {}, L, N});
      expect_reference({ref_op::round, draw_rows(12, tiny), {}, L, std::max(1, N - 1)});
      expect_reference({ref_op::mul, draw_rows(12, half_tiny), draw_rows(12, half_tiny), L, N});
      expect_reference({ref_op::div, draw_rows(12, tiny), draw_rows(12, ordinary), L, N});
      expect_reference({ref_op::div, draw_rows(12, ordinary), draw_rows(12, tiny), L, N});
      expect_reference({ref_op::sqrt, draw_rows(12, tiny), {}, L, N});
      expect_reference({ref_op::cmp, draw_rows(12, tiny), draw_rows(12, subnormal_segments), L, N});
    }
}

TEST(OpsZeros, ZeroOperandsBesideBitsBelowTheGrid) {
  // A zero against a value whose lowest bit lies below the grid: the
  // product is +0, the sum that value rounded, the quotient 0 or +-Inf.
  const vec deep{1, 0x1p-1074}, zero{0}, minus_zero{-0.0, -0.0};
  for (int L : lengths)
    for (int N : {1, 3}) {
      for (ref_op op : {ref_op::mul, ref_op::add, ref_op::sub, ref_op::div, ref_op::cmp}) {
        expect_reference({op, {zero, deep, minus_zero}, {deep, zero, deep}, L, N});
      }
      expect_reference({ref_op::round, {deep, zero, minus_zero}, {}, L, N});
      expect_reference({ref_op::sqrt, {deep, zero, minus_zero}, {}, L, N});
    }
}

}  // namespace

namespace {

TEST(OpsFarTerms, TermsBillionsOfBitsBelowTheGrid) {
  // Read at mant_length_in 858993500, segment 5 weighs 2^-4294967500: a
  // term there lies 2^32 + 1 grid steps below 2^-1074 at mant_length 53
  // (a count that wraps in 32 bits), and only its sign may matter, as
  // the tail of a tie. Hand-checked, since a 32-bit MPFR cannot hold it.
  const double far = 0x1p-871;
  struct far_case {
    const char *name;
    vec q;
    int mant_length, elem_count;
    vec want;
  };
  const far_case cases[] = {
      {"alone: 0", {0, 0, 0, 0, 0, far}, 53, 1, {0}},
      {"alone, two segments: 0", {0, 0, 0, 0, 0, far}, 53, 2, {0, 0}},
      {"alone, a bit lower: 0", {0, 0, 0, 0, 0, far / 2}, 53, 1, {0}},
      {"negative: 0", {0, 0, 0, 0, 0, -far}, 22, 3, {0, 0, 0}},
      {"below a number: the number", {1.5, 0, 0, 0, 0, far}, 53, 1, {1.5}},
      {"a tie, to even", {1 + 0x1p-52, 0, 0, 0, 0, 0}, 52, 1, {1}},
      {"a tie pushed up", {1 + 0x1p-52, 0, 0, 0, 0, far}, 52, 1, {1 + 0x1p-51}},
      {"a tie pushed down", {1 + 0x1p-52, 0, 0, 0, 0, -far}, 52, 1, {1}},
      {"a tie at 1 bit, pushed up", {3, 0, 0, 0, 0, far}, 1, 1, {4}},
      // Two far terms: the lower one is a rest below the summed one, which
      // itself lies over 2^32 grid steps down, or about 0.8 * 2^32.
      {"two far terms: 0", {0, 0, 0, 0, 0, far, far}, 53, 1, {0}},
      {"two far terms, opposite signs: 0", {0, 0, 0, 0, 0, -far, far}, 22, 2, {0, 0}},
      {"two terms 0.8 * 2^32 steps down: 0", {0, 0, 0, 0, far, far}, 53, 1, {0}},
  };
  for (const far_case &c : cases) {
    SCOPED_TRACE(c.name);
    const quorv_outcome r =
        call_op({ref_op::round, {c.q}, {}, c.mant_length, c.elem_count, 858993500});
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(same_bits(r.values, c.want)) << hex_row(r.values);
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

}  // namespace
