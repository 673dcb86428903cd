// The powers and roots against MPFR: random rows at many lengths, exact
// powers and roots (which must come out exact, ties to even included),
// hard-to-round arguments built by the inverse function, huge exponents,
// and the hand-checked table of special values.
#include <gtest/gtest.h>

#include <cmath>

#include "math_support.h"
#include "special_table.h"

namespace {

const int lengths[][2] = {{1, 1}, {1, 7}, {22, 5}, {22, 10}, {53, 1}, {53, 2}, {53, 40}, {7, 300}};

// Whether row i of the matrix X makes is -0: every segment -0 (shorter
// rows are padded with +0), so IEEE addition keeps the sign.
bool minus_zero(const rows_of &x, std::size_t i) {
  const vec &q = row_for(x, i);
  if (q.size() < matrix_cols(x)) return false;
  for (double s : q)
    if (s != 0 || !std::signbit(s)) return false;
  return !q.empty();
}

bool odd(double k) { return std::fmod(k, 2.0) != 0; }

// f(x, k) at the case's precision; MPFR reads a -0 row as +0, which only
// changes x^k and x^(1/k) for negative odd k: -Inf.
vec with_k(const math_case &c, std::size_t i, int (*f)(mpfr_ptr, mpfr_srcptr, long, mpfr_rnd_t)) {
  const vec &x = row_for(c.x, i);
  const double k = c.k[c.k.size() == 1 ? 0 : i];
  if (minus_zero(c.x, i) && k < 0 && odd(k)) {
    vec v(static_cast<std::size_t>(c.elem_count), 0.0);
    v[0] = -INFINITY;
    return v;
  }
  big_float a(2);
  operand_value(x, c.mant_length, a);
  return nearest_result(c.mant_length, c.elem_count,
                        [&](mpfr_ptr out) { return f(out, a.v, static_cast<long>(k), MPFR_RNDN); });
}

int mpfr_nthroot(mpfr_ptr out, mpfr_srcptr x, long n, mpfr_rnd_t rnd) {
  return mpfr_rootn_si(out, x, n, rnd);
}

// rows random rows and one k a row, drawn from ks.
math_case random_case(random_source &g, const char *fn, const std::vector<double> &ks, int L, int N,
                      std::size_t rows) {
  math_case c{fn, draw_rows(rows, [&] { return any_row(g, L, N); }), {}, {}, L, N};
  for (std::size_t j = 0; j < rows; j++)
    c.k.push_back(ks[static_cast<std::size_t>(g.between(0, static_cast<int>(ks.size()) - 1))]);
  return c;
}

// A midpoint of P + 1 bits (its last bit set) near 2^top, random above.
void midpoint(random_source &g, long P, long top, big_float &m) { random_odd(g, P + 1, top, m); }

// x as a row of segments read at mant_length L, exactly.
vec row_of_value(const big_float &x, int L) { return exact_segments(x, L); }

TEST(Pown, MatchesMpfrOnRandomRows) {
  random_source g(11);
  const std::vector<double> ks = {0, 1, -1, 2, -2, 3, -3, 5, 7, -8, 12, 31, -33, 100, -101};
  for (const auto &ln : lengths) {
    const math_case c = random_case(g, "pown", ks, ln[0], ln[1], 40);
    expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_pow_si); });
  }
}

TEST(Pown, ExactPowersAndTiesRoundOnce) {
  // x of about bits / n bits: x^n is exact, a tie or just past one.
  random_source g(12);
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 2}, {16, 4}, {53, 20}}) {
    const long bits = ln[0] * ln[1];
    for (int n : {2, 3, 5}) {
      math_case c{"pown", {}, {}, {static_cast<double>(n)}, ln[0], ln[1]};
      for (int j = 0; j < 12; j++) {
        big_float x(2);
        random_odd(g, (bits + 1) / n + g.between(-1, 1), g.between(-40, 40), x);
        if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
        c.x.push_back(row_of_value(x, ln[0]));
      }
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_pow_si); });
      c.k = {-static_cast<double>(n)};
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_pow_si); });
    }
  }
}

// x^k for a k beyond long, through mpfr_pow_z.
vec huge_power(const vec &x, double k, int L, int N) {
  big_float a(2);
  operand_value(x, L, a);
  mpz_t n;
  mpz_init_set_d(n, k);
  const vec v =
      nearest_result(L, N, [&](mpfr_ptr out) { return mpfr_pow_z(out, a.v, n, MPFR_RNDN); });
  mpz_clear(n);
  return v;
}

TEST(Pown, HugeExponentsNearOne) {
  // (1 + 2^-e)^k stays in range for k near 2^e: the error of the
  // squarings must be covered for every one of them.
  struct huge {
    vec x;
    double k;
  };
  const huge cases[] = {{{1, 0x1p-60}, 0x1p60},
                        {{1, -0x1p-60}, 0x1p62},
                        {{1, 0x1p-200}, -0x1p200},
                        {{1, 0x1.8p-500, 0x1p-560}, 0x1.2345p505},
                        {{-1, -0x1p-900}, 0x1.fffffffffffffp899},
                        {{1.5}, 1771},
                        {{0.75, 0x1p-70}, -2400},
                        {{3}, -677},
                        {{1, 0x1p-50}, 0x1p1000}};
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 4}, {1, 30}}) {
    for (const huge &h : cases) {
      const math_case c{"pown", {h.x}, {}, {h.k}, ln[0], ln[1]};
      expect_rows(c, [&](std::size_t) { return huge_power(h.x, h.k, ln[0], ln[1]); });
    }
  }
}

TEST(Pown, HardToRound) {
  // x = m^(1/n) to 2P + 60 bits for a midpoint m of P + 1 bits: x^n lies
  // within about 2^-(P + 40) of the midpoint.
  random_source g(13);
  for (const auto &ln : {std::array<int, 2>{16, 2}, {24, 2}, {53, 1}, {20, 3}}) {
    const long P = ln[0] * ln[1];
    for (int n : {3, -2, 7, -5}) {
      math_case c{"pown", {}, {}, {static_cast<double>(n)}, ln[0], ln[1]};
      for (int j = 0; j < 10; j++) {
        big_float m(2), x(2 * P + 60);
        midpoint(g, P, g.between(-20, 20), m);
        mpfr_rootn_si(x.v, m.v, n, MPFR_RNDN);
        c.x.push_back(row_of_value(x, ln[0]));
      }
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_pow_si); });
    }
  }
}

TEST(Pown, LongResults) {
  random_source g(14);
  for (const auto &ln : {std::array<int, 2>{53, 309}, {1, 16384}}) {
    math_case c = random_case(g, "pown", {3, -7, 1001, -64}, ln[0], ln[1] / 2 - 2, 4);
    c.elem_count = ln[1];
    expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_pow_si); });
  }
}

TEST(Nthroot, MatchesMpfrOnRandomRows) {
  random_source g(21);
  const std::vector<double> ks = {1, -1, 2, -2, 3, -3, 4, 5, -5, 7, 12, 101, -64};
  for (const auto &ln : lengths) {
    const math_case c = random_case(g, "nthroot", ks, ln[0], ln[1], 40);
    expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_nthroot); });
  }
}

TEST(Nthroot, PerfectPowersAreExact) {
  // r^n 2^(n s): the root r 2^s, whether it fits the result or is cut,
  // and its reciprocal for negative n.
  random_source g(22);
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 2}, {1, 1}, {53, 30}}) {
    for (int n : {2, 3, 5, 11}) {
      math_case c{"nthroot", {}, {}, {static_cast<double>(n)}, ln[0], ln[1]};
      for (int j = 0; j < 8; j++) {
        big_float r(2), x(2);
        random_odd(g, g.between(2, 40 + 2 * ln[0] * ln[1] / n), g.between(-30, 30), r);
        if (n % 2 && g.chance(50)) mpfr_neg(r.v, r.v, MPFR_RNDN);
        mpfr_set_prec(x.v, mpfr_get_prec(r.v) * n);
        mpfr_pow_ui(x.v, r.v, static_cast<unsigned long>(n), MPFR_RNDN);
        c.x.push_back(row_of_value(x, ln[0]));
      }
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_nthroot); });
      c.k = {-static_cast<double>(n)};
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_nthroot); });
    }
  }
}

TEST(Nthroot, HardToRound) {
  random_source g(23);
  for (const auto &ln : {std::array<int, 2>{16, 2}, {24, 2}, {53, 1}, {20, 3}}) {
    const long P = ln[0] * ln[1];
    for (int n : {3, -3, 2, -2, 6}) {
      math_case c{"nthroot", {}, {}, {static_cast<double>(n)}, ln[0], ln[1]};
      for (int j = 0; j < 10; j++) {
        big_float m(2), x(2 * P + 60);
        midpoint(g, P, g.between(-20, 20), m);
        mpfr_pow_si(x.v, m.v, n, MPFR_RNDN);
        c.x.push_back(row_of_value(x, ln[0]));
      }
      expect_rows(c, [&](std::size_t i) { return with_k(c, i, mpfr_nthroot); });
    }
  }
}

TEST(Nthroot, HugeRootsNearOne) {
  const double ks[] = {0x1p60, -0x1p60, 0x1.8p200, 1e300, -1e300, 1000001};
  const vec xs[] = {{3}, {0.25}, {1, 0x1p-100}, {0x1p1000}, {-7}};
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 6}}) {
    for (double k : ks) {
      math_case c{"nthroot", {}, {}, {k}, ln[0], ln[1]};
      for (const vec &x : xs) c.x.push_back(x);
      expect_rows(c, [&](std::size_t i) {
        const vec &x = c.x[i];
        if (x[0] < 0 && !odd(k)) {
          vec v(static_cast<std::size_t>(ln[1]), 0.0);
          v[0] = NAN;
          return v;
        }
        // x^(1/k) = exp(log x / k), from MPFR at twice the bits: no
        // double rounding short of a 2^-(P+ 200) case.
        big_float a(2), v(4 * ln[0] * ln[1] + 200);
        operand_value(x, ln[0], a);
        mpfr_abs(a.v, a.v, MPFR_RNDN);
        mpfr_log(v.v, a.v, MPFR_RNDN);
        mpfr_div_d(v.v, v.v, k, MPFR_RNDN);
        mpfr_exp(v.v, v.v, MPFR_RNDN);
        if (x[0] < 0) mpfr_neg(v.v, v.v, MPFR_RNDN);
        return nearest_result(ln[0], ln[1],
                              [&](mpfr_ptr out) { return mpfr_set(out, v.v, MPFR_RNDN); });
      });
    }
  }
}

TEST(Cbrt, MatchesMpfr) {
  random_source g(24);
  for (const auto &ln : lengths)
    expect_mpfr(
        {"cbrt", draw_rows(40, [&] { return any_row(g, ln[0], ln[1]); }), {}, {}, ln[0], ln[1]},
        mpfr_cbrt);
  expect_mpfr({"cbrt", draw_rows(3, [&] { return any_row(g, 1, 8190); }), {}, {}, 1, 16384},
              mpfr_cbrt);
}

TEST(Hypot, MatchesMpfrOnRandomRows) {
  random_source g(31);
  for (const auto &ln : lengths) {
    const math_case c{"hypot",
                      draw_rows(40, [&] { return any_row(g, ln[0], ln[1]); }),
                      draw_rows(40, [&] { return any_row(g, ln[0], ln[1]); }),
                      {},
                      ln[0],
                      ln[1]};
    expect_mpfr(c, mpfr_hypot);
  }
}

TEST(Hypot, HardToRoundAndFarApart) {
  // x = sqrt(m^2 - y^2) to 2P + 60 bits for a midpoint m; and y far below
  // an x that is itself a midpoint or a representable number, where only
  // y's presence decides the rounding.
  random_source g(32);
  for (const auto &ln : {std::array<int, 2>{16, 2}, {24, 2}, {53, 1}, {22, 5}}) {
    const long P = ln[0] * ln[1];
    math_case c{"hypot", {}, {}, {}, ln[0], ln[1]};
    for (int j = 0; j < 10; j++) {
      big_float m(2), y(2), x(2 * P + 60);
      midpoint(g, P, 0, m);
      random_odd(g, 40, g.between(-10, -1), y);
      mpfr_sqr(x.v, m.v, MPFR_RNDN);
      big_float y2(200);
      mpfr_sqr(y2.v, y.v, MPFR_RNDN);
      mpfr_sub(x.v, x.v, y2.v, MPFR_RNDN);
      mpfr_sqrt(x.v, x.v, MPFR_RNDN);
      c.x.push_back(row_of_value(x, ln[0]));
      c.y.push_back(row_of_value(y, ln[0]));
    }
    for (long bits : {P, P + 1}) {
      for (long gap : {P + 2, P + 5, 3 * P, 900L}) {
        big_float x(2), y(2);
        random_odd(g, bits, 0, x);
        random_odd(g, 30, -gap, y);
        c.x.push_back(row_of_value(x, ln[0]));
        c.y.push_back(row_of_value(y, ln[0]));
      }
    }
    expect_mpfr(c, mpfr_hypot);
  }
}

TEST(Hypot, LongResults) {
  random_source g(33);
  expect_mpfr({"hypot",
               draw_rows(3, [&] { return any_row(g, 53, 152); }),
               draw_rows(3, [&] { return any_row(g, 53, 152); }),
               {},
               53,
               309},
              mpfr_hypot);
}

// Whether the row is a whole odd number (pow's sign rule at -0).
bool odd_integer(const vec &y, int L) {
  big_float v(2);
  operand_value(y, L, v);
  if (!mpfr_integer_p(v.v)) return false;
  mpfr_div_2ui(v.v, v.v, 1, MPFR_RNDN);
  return !mpfr_integer_p(v.v);
}

// MPFR's pow, but a -0 row to a negative odd power is -Inf.
vec expected_pow(const math_case &c, std::size_t i) {
  const vec &y = row_for(c.y, i);
  big_float b(2);
  operand_value(y, c.mant_length, b);
  if (minus_zero(c.x, i) && mpfr_sgn(b.v) < 0 && odd_integer(y, c.mant_length)) {
    vec v(static_cast<std::size_t>(c.elem_count), 0.0);
    v[0] = -INFINITY;
    return v;
  }
  return expected_binary(mpfr_pow, row_for(c.x, i), y, c.mant_length, c.elem_count);
}

// A y of a few bits: whole, half-whole, or a short fraction, either sign.
vec short_y(random_source &g) {
  const double m = static_cast<double>(g.bits(g.between(1, 12)));
  const double y = std::ldexp(g.chance(50) ? m : -m, -g.between(0, 4));
  return {y};
}

TEST(Pow, MatchesMpfrOnRandomRows) {
  random_source g(41);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    math_case c{"pow", draw_rows(40, [&] { return any_row(g, L, N); }), {}, {}, L, N};
    for (std::size_t j = 0; j < c.x.size(); j++)
      c.y.push_back(g.chance(50) ? short_y(g) : any_row(g, L, N));
    expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
    // Positive x, where every y has a real power.
    for (vec &x : c.x)
      for (double &s : x) s = std::fabs(s);
    expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
  }
}

TEST(Pow, ExactDyadicPowers) {
  // x = r^(2^j) 2^(k 2^j) to the power m / 2^j: exact (r^m 2^(k m)),
  // ties included; and x one off such a power, which is not.
  random_source g(42);
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 2}, {16, 3}, {53, 20}}) {
    math_case c{"pow", {}, {}, {}, ln[0], ln[1]};
    for (int j = 0; j < 24; j++) {
      const int jj = g.between(1, 3);
      const long root_bits = g.between(1, (ln[0] * ln[1] + 1) / 2 + 2);
      big_float r(2), x(2), y(2);
      random_odd(g, root_bits, g.between(-8, 8), r);
      mpfr_set_prec(x.v, mpfr_get_prec(r.v) << jj);
      mpfr_pow_ui(x.v, r.v, 1ul << jj, MPFR_RNDN);
      if (j % 4 == 3) mpfr_nextabove(x.v);
      const int m = (g.between(1, 6) * 2 - 1) * (g.chance(30) ? -1 : 1);
      mpfr_set_si_2exp(y.v, m, -jj, MPFR_RNDN);
      c.x.push_back(row_of_value(x, ln[0]));
      c.y.push_back(row_of_value(y, ln[0]));
    }
    expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
  }
}

TEST(Pow, HardToRound) {
  // x = m^(1/y) to 2P + 60 bits for a midpoint m and a short y.
  random_source g(43);
  for (const auto &ln : {std::array<int, 2>{16, 2}, {24, 2}, {53, 1}, {20, 3}}) {
    const long P = ln[0] * ln[1];
    math_case c{"pow", {}, {}, {}, ln[0], ln[1]};
    for (int j = 0; j < 16; j++) {
      big_float m(2), x(2 * P + 60), y(2), inv(2 * P + 80);
      midpoint(g, P, g.between(-30, 30), m);
      const vec yv = short_y(g);
      if (yv[0] == 0 || std::fabs(yv[0]) == 1) continue;
      mpfr_set_d(y.v, yv[0], MPFR_RNDN);
      mpfr_ui_div(inv.v, 1, y.v, MPFR_RNDN);
      mpfr_pow(x.v, m.v, inv.v, MPFR_RNDN);
      c.x.push_back(row_of_value(x, ln[0]));
      c.y.push_back(yv);
    }
    expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
  }
}

TEST(Pow, RangesAndHugeExponents) {
  // Results past the range and below the grid, powers of numbers near 1
  // to huge exponents, whole and not, and long rows.
  const vec xs[] = {{1, 0x1p-60}, {1, -0x1p-70}, {2},         {0.5},
                    {3, 0x1p-50}, {0x1p-1000},   {0x1.8p1000}};
  const vec ys[] = {{0x1p60},  {-0x1p61}, {0x1.8p59, 0x1p-10}, {1100},      {-1100.5},
                    {0x1p-70}, {-1e-300}, {20000.25},          {0x1.1p1000}};
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 3}, {1, 8}}) {
    math_case c{"pow", {}, {}, {}, ln[0], ln[1]};
    for (const vec &x : xs)
      for (const vec &y : ys) {
        c.x.push_back(x);
        c.y.push_back(y);
      }
    expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
  }
  random_source g(44);
  math_case c{"pow", draw_rows(3, [&] { return any_row(g, 53, 152); }), {}, {}, 53, 309};
  for (vec &x : c.x)
    for (double &s : x) s = std::fabs(s);
  c.y = {{2.5}, {-0.3}, {0x1.23456789p-3}};
  expect_rows(c, [&](std::size_t i) { return expected_pow(c, i); });
}

TEST(PowersSpecialValues, HandCheckedTable) {
  expect_special_table("elementary_powers.txt", {"pown", "nthroot"});
}

}  // namespace
