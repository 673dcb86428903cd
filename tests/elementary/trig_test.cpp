// The trigonometric functions against MPFR: random rows at lengths from
// one bit to 16384, arguments on and near multiples of pi/2 (where the
// reduction cancels), huge and tiny ones, hard cases built by the inverse
// function, and the hand-checked table of special values.
#include <gtest/gtest.h>

#include "math_support.h"

namespace {

struct trig_unary {
  const char *name;
  mpfr_unary f;
  mpfr_unary inverse;  // f(inverse(m)) = m, for m in [1/2, 1)
};

const trig_unary unary[] = {{"sin", mpfr_sin, mpfr_asin},   {"cos", mpfr_cos, mpfr_acos},
                            {"tan", mpfr_tan, mpfr_atan},   {"asin", mpfr_asin, mpfr_sin},
                            {"acos", mpfr_acos, mpfr_cos},  {"atan", mpfr_atan, mpfr_tan}};

const int lengths[][2] = {{1, 1}, {1, 40}, {22, 5}, {53, 1}, {53, 2}, {22, 10}, {30, 70}};

// Rows inside asin's and acos's domain: canonical numbers below one.
vec unit_row(random_source &g, int mant_length, int elem_count) {
  vec q = random_canonical(g, mant_length, g.between(1, elem_count + 2), -60, -1);
  return g.chance(50) ? negated(q) : q;
}

TEST(Trig, RandomRowsMatchMpfr) {
  random_source g(20270103);
  for (const trig_unary &f : unary)
    for (const auto &ln : lengths) {
      SCOPED_TRACE(f.name);
      const int L = ln[0], N = ln[1];
      expect_mpfr({f.name, draw_rows(12, [&] { return any_row(g, L, N); }), {}, {}, L, N}, f.f);
      expect_mpfr({f.name, draw_rows(12, [&] { return unit_row(g, L, N); }), {}, {}, L, N}, f.f);
    }
}

TEST(Trig, Atan2RandomRowsMatchMpfr) {
  random_source g(7);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    const auto draw = [&] { return any_row(g, L, N); };
    expect_mpfr({"atan2", draw_rows(16, draw), draw_rows(16, draw), {}, L, N}, mpfr_atan2);
  }
}

// x nearest k pi/2 at bits bits, as a row of 53-bit segments.
vec near_half_pi(double k, long bits) {
  big_float x(static_cast<mpfr_prec_t>(bits)), half_pi(static_cast<mpfr_prec_t>(bits + 2000));
  mpfr_const_pi(half_pi.v, MPFR_RNDN);
  mpfr_mul_d(half_pi.v, half_pi.v, k / 2, MPFR_RNDN);
  mpfr_set(x.v, half_pi.v, MPFR_RNDN);
  return segments_of(x, 53, static_cast<int>((bits + 52) / 53));
}

TEST(Trig, ArgumentsNearMultiplesOfHalfPi) {
  // The reduction cancels up to the argument's width: r is as small as
  // 2^-(bits - exponent), and the result needs that many bits of pi more.
  rows_of rows;
  for (double k : {1.0, 2.0, 3.0, -4.0, 5.0, 1e6 + 1, 0x1p52 + 1, 0x1p1000, -0x1p1020})
    for (long bits : {53L, 106L, 300L, 2000L}) rows.push_back(near_half_pi(k, bits));
  rows.push_back({1e300});
  rows.push_back({-0x1.fffffffffffffp1023});
  rows.push_back({0x1p-1074});
  rows.push_back({-0x1p-1074, 0x1p-1074});
  for (const char *fn : {"sin", "cos", "tan"})
    for (const auto &ln : {std::pair<int, int>{53, 1}, {22, 5}, {53, 20}})
      expect_mpfr({fn, rows, {}, {}, ln.first, ln.second},
                  fn[0] == 's' ? mpfr_sin : fn[0] == 'c' ? mpfr_cos : mpfr_tan);
}

TEST(Trig, HardCasesFromTheInverse) {
  // f(inverse(m)) lies within 2^-(P+40) of a midpoint m of P + 1 bits.
  random_source g(31);
  for (const trig_unary &f : unary)
    for (int p : {16, 24, 40, 53, 64}) {
      SCOPED_TRACE(f.name);
      rows_of rows;
      for (int j = 0; j < 8; j++) {
        big_float m(2), x(static_cast<mpfr_prec_t>(2 * p + 60));
        random_odd(g, p + 1, 0, m);
        mpfr_abs(m.v, m.v, MPFR_RNDN);
        f.inverse(x.v, m.v, MPFR_RNDN);
        rows.push_back(segments_of(x, 53, (2 * p + 60 + 52) / 53));
      }
      const int L = p % 2 ? p : p / 2, N = p % 2 ? 1 : 2;
      expect_mpfr({f.name, rows, {}, {}, L, N}, f.f);
    }
}

TEST(Trig, DomainEnds) {
  const rows_of ends = {{1}, {-1}, {1, -0x1p-80}, {-1, 0x1p-200}, {1, 0x1p-80}, {0x1p-600},
                        {-0x1p-1074, -0x1p-1074}, {0x1p1023, 0x1p970}, {1e-310}};
  for (const trig_unary &f : unary)
    for (const auto &ln : {std::pair<int, int>{53, 1}, {1, 3}, {53, 4}, {22, 30}})
      expect_mpfr({f.name, ends, {}, {}, ln.first, ln.second}, f.f);
  const rows_of ys = {{1}, {-1e-300}, {1e300}, {3}, {-0x1p-1074}};
  const rows_of xs = {{-1e300}, {1e-300}, {-0x1p-1074}, {-3}, {2}};
  expect_mpfr({"atan2", ys, xs, {}, 53, 3}, mpfr_atan2);
}

TEST(Trig, LongestRows) {
  random_source g(5);
  const rows_of rows = {random_canonical(g, 32, 512, -3, 3), {1e300}, near_half_pi(0x1p1000, 16384)};
  for (const char *fn : {"sin", "atan"})
    expect_mpfr({fn, rows, {}, {}, 32, 512}, fn[0] == 's' ? mpfr_sin : mpfr_atan);
}

// The hand-checked table: name | function | x | y (or -) | mant_length |
// the result, one segment (elem_count 1).
TEST(Trig, HandCheckedSpecialValues) {
  const auto table = read_table("elementary_trig.txt");
  ASSERT_GT(table.size(), 40u);
  for (const auto &cells : table) {
    ASSERT_EQ(cells.size(), 6u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const rows_of y = cells[3] == "-" ? rows_of{} : rows_of{parse_vector(cells[3])};
    const math_case c{cells[1], {parse_vector(cells[2])}, y, {}, static_cast<int>(parse_value(cells[4])), 1};
    expect_rows(c, [&](std::size_t) { return vec{parse_value(cells[5])}; });
  }
}

}  // namespace
