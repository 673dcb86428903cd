// The hyperbolic functions and their inverses against MPFR: random rows
// at many lengths, arguments inside each domain and at its ends, tiny
// arguments that are rounding boundaries themselves (f(x) = x +- O(x^3)),
// hard-to-round arguments built by the inverse function, and the
// hand-checked table of special values.
#include <gtest/gtest.h>

#include <cmath>

#include "math_support.h"
#include "special_table.h"

namespace {

struct hyperbolic {
  const char *name;
  mpfr_unary f, inverse;
};

const hyperbolic functions[] = {{"sinh", mpfr_sinh, mpfr_asinh},  {"cosh", mpfr_cosh, mpfr_acosh},
                                {"tanh", mpfr_tanh, mpfr_atanh},  {"asinh", mpfr_asinh, mpfr_sinh},
                                {"acosh", mpfr_acosh, mpfr_cosh}, {"atanh", mpfr_atanh, mpfr_tanh}};

// A midpoint of P + 1 bits (its last bit set) near 2^top.
void midpoint_of(random_source &g, long P, long top, big_float &m) { random_odd(g, P + 1, top, m); }

const int lengths[][2] = {{1, 1}, {1, 7}, {22, 5}, {22, 10}, {53, 1}, {53, 2}, {53, 40}, {7, 300}};

// A row inside f's domain, near where its values are of interest: any
// row for the odd ones, 1 + |x| for acosh, x / 2^k in (-1, 1) for atanh.
vec in_domain(random_source &g, const std::string &fn, int L, int N) {
  vec x = random_canonical(g, L, g.between(1, N + 2), -12, 6);
  if (fn == "acosh") {
    for (double &s : x) s = std::fabs(s);
    x.insert(x.begin(), 1.0);
  } else if (fn == "atanh") {
    for (double &s : x) s = std::ldexp(s, -7);
  }
  return x;
}

TEST(Hyperbolic, MatchesMpfrOnRandomRows) {
  random_source g(51);
  for (const hyperbolic &h : functions)
    for (const auto &ln : lengths) {
      const int L = ln[0], N = ln[1];
      expect_mpfr({h.name, draw_rows(30, [&] { return any_row(g, L, N); }), {}, {}, L, N}, h.f);
      expect_mpfr({h.name, draw_rows(30, [&] { return in_domain(g, h.name, L, N); }), {}, {}, L, N},
                  h.f);
    }
}

TEST(Hyperbolic, LongRows) {
  random_source g(52);
  for (const hyperbolic &h : functions)
    expect_mpfr(
        {h.name, draw_rows(2, [&] { return in_domain(g, h.name, 53, 150); }), {}, {}, 53, 309},
        h.f);
}

TEST(Hyperbolic, TinyArgumentsOnBoundaries) {
  // x a midpoint (P + 1 bits) or a representable number (P bits) far
  // below 1, so f(x) lies within x^3 of it: only the side decides. And
  // just above the tiny range, where the approximations must settle it.
  random_source g(53);
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 2}, {1, 30}, {16, 4}}) {
    const long P = ln[0] * ln[1];
    math_case c{"", {}, {}, {}, ln[0], ln[1]};
    for (long bits : {P + 1, P, P + 1})
      for (long top : {-P / 2 - 3, -P / 2 + 2, -P, -3 * P, -700L}) {
        big_float x(2);
        random_odd(g, bits, top, x);
        if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
        c.x.push_back(exact_segments(x, ln[0]));
      }
    for (const char *fn : {"sinh", "cosh", "tanh", "asinh", "atanh"}) {
      c.fn = fn;
      for (const hyperbolic &h : functions)
        if (c.fn == h.name) expect_mpfr(c, h.f);
    }
  }
}

TEST(Hyperbolic, NearTheEndsOfTheDomains) {
  // acosh at 1 + d and atanh at 1 - d for d down to 2^-900, acosh where
  // 2d is the square of a midpoint, and sinh, cosh near overflow.
  random_source g(54);
  for (const auto &ln : {std::array<int, 2>{22, 5}, {53, 2}, {53, 20}}) {
    const int L = ln[0];
    const long P = L * ln[1];
    math_case up{"acosh", {}, {}, {}, L, ln[1]}, down{"atanh", {}, {}, {}, L, ln[1]};
    for (long k : {1L, 5L, 60L, P, P + 7, 2 * P, 900L}) {
      big_float x(2000), d(2);
      random_odd(g, 20, -k, d);
      mpfr_add_ui(x.v, d.v, 1, MPFR_RNDN);
      up.x.push_back(exact_segments(x, L));
      mpfr_ui_sub(x.v, 1, d.v, MPFR_RNDN);
      if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
      down.x.push_back(exact_segments(x, L));
    }
    // The last so small that no approximation short of the cap settles it.
    for (long top : {-P / 2 - 10, -P, -200L, -(3 * P + 128) / 2 - 10}) {
      if (top < -480) continue;
      big_float m(2), x(4 * P + 500);
      random_odd(g, P + 1, top, m);
      mpfr_sqr(x.v, m.v, MPFR_RNDN);
      mpfr_div_2ui(x.v, x.v, 1, MPFR_RNDN);
      mpfr_add_ui(x.v, x.v, 1, MPFR_RNDN);
      up.x.push_back(exact_segments(x, L));
    }
    expect_mpfr(up, mpfr_acosh);
    expect_mpfr(down, mpfr_atanh);
    const rows_of big_rows = {{710.4758600739439}, {-710.4758600739439}, {710.4758600739440},
                              {710.5}, {-711}, {1e300}, {-0x1p60}, {20000}, {0x1.ffp9, 0x1p-60}};
    const math_case big{"sinh", big_rows, {}, {}, L, ln[1]};
    expect_mpfr(big, mpfr_sinh);
    math_case big_cosh = big;
    big_cosh.fn = "cosh";
    expect_mpfr(big_cosh, mpfr_cosh);
    math_case big_tanh = big;
    big_tanh.fn = "tanh";
    big_tanh.x.push_back({30});
    big_tanh.x.push_back({-60});
    big_tanh.x.push_back({static_cast<double>(P) / 2.5});
    expect_mpfr(big_tanh, mpfr_tanh);
    math_case big_inverse = big;
    big_inverse.fn = "asinh";
    expect_mpfr(big_inverse, mpfr_asinh);
    big_inverse.fn = "acosh";
    expect_mpfr(big_inverse, mpfr_acosh);
  }
}

TEST(Hyperbolic, HardToRound) {
  // x = f^-1(m) to 2P + 60 bits for a midpoint m of P + 1 bits: f(x)
  // lies within about 2^-(P + 40) of m.
  random_source g(55);
  for (const hyperbolic &h : functions)
    for (const auto &ln : {std::array<int, 2>{16, 2}, {24, 2}, {53, 1}, {20, 3}}) {
      const long P = ln[0] * ln[1];
      math_case c{h.name, {}, {}, {}, ln[0], ln[1]};
      const std::string fn = h.name;
      for (int j = 0; j < 12; j++) {
        big_float m(2), x(2 * P + 60);
        long top = g.between(-6, 6);
        if (fn == "cosh") top = g.between(1, 8);
        if (fn == "tanh") top = g.between(-6, 0);
        if (fn == "acosh") top = g.between(-4, 4);
        midpoint_of(g, P, top, m);
        if (fn == "tanh" && mpfr_cmp_ui(m.v, 1) >= 0) continue;
        if (fn == "cosh" && mpfr_cmp_ui(m.v, 1) <= 0) continue;
        h.inverse(x.v, m.v, MPFR_RNDN);
        if (!mpfr_number_p(x.v)) continue;
        c.x.push_back(exact_segments(x, ln[0]));
      }
      expect_mpfr(c, h.f);
    }
}

TEST(HyperbolicSpecialValues, HandCheckedTable) {
  expect_special_table("elementary_hyperbolic.txt", {});
}

}  // namespace
