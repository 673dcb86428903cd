// The exponentials and logarithms: the kernels other families build on
// held to their own error bounds, every row function against MPFR on
// random rows, on cases built to lie next to a rounding boundary, at the
// ends of the range, and the hand-checked table of special values.
#include <gtest/gtest.h>

#include <string>

#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"
#include "math_support.h"

namespace {

// x's value as a big integer times a power of two, and back.
void split_value(const big_float &x, big_int *a, std::int64_t *base) {
  mpz_t z;
  mpz_init(z);
  *base = mpfr_get_z_2exp(z, x.v);
  char *hex = mpz_get_str(nullptr, 16, z);
  const std::string text(hex);
  void (*release)(void *, size_t);
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(hex, text.size() + 1);
  mpz_clear(z);
  const bool negative = text[0] == '-';
  *a = big_int("0x" + text.substr(negative ? 1 : 0));
  if (negative) *a = -*a;
}

void set_value(const big_int &m, std::int64_t e, big_float &out) {
  mpfr_set_prec(
      out.v, static_cast<mpfr_prec_t>(std::max<std::int64_t>(2, bit_length(big_int(abs(m))) + 1)));
  std::string hex = big_int(abs(m)).str(0, std::ios_base::hex);
  mpfr_set_str(out.v, hex.c_str(), 16, MPFR_RNDN);
  if (m < 0) mpfr_neg(out.v, out.v, MPFR_RNDN);
  mpfr_mul_2si(out.v, out.v, static_cast<long>(e), MPFR_RNDN);
}

typedef void (*kernel_fn)(const big_int &, std::int64_t, std::int64_t, math_context *, approx *);

struct kernel_case {
  const char *name;
  kernel_fn kernel;
  mpfr_unary reference;
  int lo, hi;        // the argument's top exponent
  bool negative_ok;  // whether negative arguments are in the domain
};

// exp's arguments stop where MPFR's exponent range does.
const kernel_case kernels[] = {
    {"exp", exp_approx, mpfr_exp, -700, 20, true},
    {"expm1", expm1_approx, mpfr_expm1, -3000, 20, true},
    {"log", log_approx, mpfr_log, -1500, 1023, false},
    {"log1p", log1p_approx, mpfr_log1p, -3000, 1023, true},
};

// Whether y is within its error of f(x), and that error within 2^-prec
// of f(x): f(x) worked out 80 bits past prec.
void expect_within(const kernel_case &k, const big_int &a, std::int64_t base, std::int64_t prec,
                   math_context *c) {
  big_float x(2), want(static_cast<mpfr_prec_t>(prec + 80)), got(2), diff(64), bound(64);
  set_value(a, base, x);
  k.reference(want.v, x.v, MPFR_RNDN);
  approx y;
  k.kernel(a, base, prec, c, &y);
  set_value(y.m, y.e, got);
  mpfr_sub(diff.v, got.v, want.v, MPFR_RNDA);
  mpfr_abs(diff.v, diff.v, MPFR_RNDU);
  // err in two halves: a long may have 32 bits.
  mpfr_set_ui(bound.v, static_cast<unsigned long>(y.err >> 32), MPFR_RNDU);
  mpfr_mul_2si(bound.v, bound.v, 32, MPFR_RNDU);
  mpfr_add_ui(bound.v, bound.v, static_cast<unsigned long>(y.err & 0xffffffffu), MPFR_RNDU);
  mpfr_mul_2si(bound.v, bound.v, static_cast<long>(y.e), MPFR_RNDU);
  big_float slack(64), limit(64);
  // The reference's own rounding.
  mpfr_abs(slack.v, want.v, MPFR_RNDU);
  mpfr_mul_2si(slack.v, slack.v, static_cast<long>(-prec - 78), MPFR_RNDU);
  mpfr_add(slack.v, slack.v, bound.v, MPFR_RNDU);
  mpfr_abs(limit.v, want.v, MPFR_RNDU);
  mpfr_mul_2si(limit.v, limit.v, static_cast<long>(-prec), MPFR_RNDU);
  const std::string what = std::string(k.name) + " of " + exact_decimal(x).substr(0, 60) + " at " +
                           std::to_string(prec) + " bits";
  EXPECT_LE(mpfr_cmp(diff.v, slack.v), 0) << what << ": off by more than its error";
  EXPECT_LE(mpfr_cmp(bound.v, limit.v), 0) << what << ": its error is above 2^-prec";
}

TEST(ExpLogKernels, WithinTheirBoundAtEveryPrecision) {
  random_source g(20270103);
  const long widths[] = {1, 12, 53, 200, 2000};
  const std::int64_t precs[] = {5, 53, 113, 250, 1100, 4000};
  for (const kernel_case &k : kernels) {
    math_context c;
    for (int round = 0; round < 40; round++) {
      const long bits = widths[round % 5];
      big_float x(2);
      const int top = g.chance(50) ? g.between(-8, 6) : g.between(k.lo, k.hi);
      random_odd(g, bits, top, x);
      if (mpfr_sgn(x.v) < 0 && (!k.negative_ok || (top >= 0 && std::string(k.name) == "log1p")))
        mpfr_neg(x.v, x.v, MPFR_RNDN);
      big_int a;
      std::int64_t base;
      split_value(x, &a, &base);
      expect_within(k, a, base, precs[round % 6], &c);
    }
  }
}

TEST(ExpLogKernels, NearTheirHardPoints) {
  // Arguments next to where the reductions switch: around +-1/4 and 1/2
  // (expm1, log1p), powers of two and 3/4, 3/2 (log), multiples of ln 2.
  const double points[] = {0.25,
                           -0.25,
                           0.5,
                           -0.5,
                           0.75,
                           1.5,
                           1,
                           2,
                           0.6931471805599453,
                           -0.6931471805599453,
                           0.34657359027997264,
                           1e-300,
                           -1e-300,
                           710,
                           -745};
  const std::int64_t precs[] = {20, 113, 600};
  for (const kernel_case &k : kernels) {
    math_context c;
    for (double p : points) {
      if (p <= 0 && !k.negative_ok) continue;
      if (std::string(k.name) == "log1p" && p <= -1) continue;
      for (int nudge = -1; nudge <= 1; nudge++) {
        big_float x(300);
        mpfr_set_d(x.v, p, MPFR_RNDN);
        if (nudge != 0) {
          big_float step(300);
          mpfr_set_d(step.v, p, MPFR_RNDN);
          mpfr_mul_2si(step.v, step.v, -200, MPFR_RNDN);
          if (nudge < 0) mpfr_neg(step.v, step.v, MPFR_RNDN);
          mpfr_add(x.v, x.v, step.v, MPFR_RNDN);
        }
        big_int a;
        std::int64_t base;
        split_value(x, &a, &base);
        for (std::int64_t prec : precs) expect_within(k, a, base, prec, &c);
      }
    }
  }
}

// A fault once seen: Boost's right shift of this t = x / 4 - 1 < 0 (210
// bits, by 52) dropped its sign, and log(x) came out 1.6% off. Every
// kernel on +-x at precisions that cut it.
TEST(ExpLogKernels, KeepTheSignOfCutNegatives) {
  const big_int a("0xdc7f50665c46f27398dcea2394bffffffffffffffffffffffffff");
  const std::int64_t precs[] = {60, 100, 138, 150};
  for (const kernel_case &k : kernels) {
    math_context c;
    for (std::int64_t prec : precs) {
      expect_within(k, a, -210, prec, &c);
      expect_within(k, a, -213, prec, &c);  // x / 8, below 1/2
      if (k.negative_ok) expect_within(k, -a, -213, prec, &c);
    }
  }
}

struct function_case {
  const char *name;
  mpfr_unary reference;
  int lo, hi;  // the top exponent of the rows drawn
  bool positive;
};

// The tops reach past both ends of each range (overflow, underflow,
// expm1's -1) and down to tiny arguments.
const function_case functions[] = {
    {"exp", mpfr_exp, -40, 11, false},      {"expm1", mpfr_expm1, -60, 11, false},
    {"exp2", mpfr_exp2, -40, 12, false},    {"exp10", mpfr_exp10, -40, 10, false},
    {"log", mpfr_log, -1100, 1023, true},   {"log1p", mpfr_log1p, -60, 1023, false},
    {"log2", mpfr_log2, -1100, 1023, true}, {"log10", mpfr_log10, -1100, 1023, true},
};

// Rows for f: canonical numbers in f's range, some near 0 (and near 1 for
// the logarithms), and any rows at all (special values, zeros, mixed
// signs).
rows_of rows_for(random_source &g, const function_case &f, int mant_length, int elem_count,
                 std::size_t m) {
  return draw_rows(m, [&] {
    const int n = g.between(1, elem_count + 2);
    const int kind = g.between(0, 9);
    if (kind == 0) return any_row(g, mant_length, elem_count);
    if (kind == 1) {
      // 1 + a small part, or a power of two.
      vec q = random_canonical(g, mant_length, n, -80, -1);
      q.insert(q.begin(), 1.0);
      return q;
    }
    vec q = random_canonical(g, mant_length, n, kind < 4 ? -8 : f.lo, kind < 4 ? 4 : f.hi);
    if (f.positive && q[0] < 0) q = negated(q);
    if (!f.positive && std::string(f.name) == "log1p" && q[0] < 0 && g.chance(60)) q = negated(q);
    return q;
  });
}

TEST(ExpLogFunctions, MatchMpfrOnRandomRows) {
  random_source g(7001);
  const int lengths[][3] = {{1, 1, 30}, {22, 5, 60}, {53, 1, 40}, {53, 2, 40},
                            {7, 9, 20}, {53, 40, 6}, {16, 128, 2}};
  for (const function_case &f : functions)
    for (const auto &ln : lengths) {
      const math_case c{f.name, rows_for(g, f, ln[0], ln[1], static_cast<std::size_t>(ln[2])),
                        {},     {},
                        ln[0],  ln[1]};
      expect_mpfr(c, f.reference);
    }
}

TEST(ExpLogFunctions, MatchMpfrAtTheLongestRows) {
  random_source g(7002);
  for (const function_case &f : functions) {
    const math_case c{f.name, {random_canonical(g, 53, 3, -3, 3)}, {}, {}, 1, 16384};
    expect_mpfr(c, f.reference);
  }
}

// Arguments whose logarithm is k ln 2 alone, at results longer than a
// double's exponent range in bits, where the zero log1p of the reduced
// part once gave its bound an infinite scale.
TEST(ExpLogFunctions, PowersOfTwoAtLongLengths) {
  const rows_of rows{{-1.0, std::ldexp(1.0, 45)}, {0.5}, {std::ldexp(1.0, 900)}};
  for (const auto &ln : {std::make_pair(52, 23), std::make_pair(1, 2000)}) {
    expect_mpfr({"log1p", {rows[0]}, {}, {}, ln.first, ln.second}, mpfr_log1p);
    expect_mpfr({"log", {rows[1], rows[2]}, {}, {}, ln.first, ln.second}, mpfr_log);
  }
}

struct hard_case {
  const char *name;
  mpfr_unary reference, inverse;
  int lo, hi;  // the top exponent of the midpoints
  bool negative;
};

const hard_case hard_cases[] = {
    {"exp", mpfr_exp, mpfr_log, -6, 10, false},    {"expm1", mpfr_expm1, mpfr_log1p, -30, 6, true},
    {"exp2", mpfr_exp2, mpfr_log2, -6, 10, false}, {"exp10", mpfr_exp10, mpfr_log10, -6, 10, false},
    {"log", mpfr_log, mpfr_exp, -30, 3, true},     {"log1p", mpfr_log1p, mpfr_expm1, -30, 3, true},
    {"log2", mpfr_log2, mpfr_exp2, -30, 3, true},  {"log10", mpfr_log10, mpfr_exp10, -30, 2, true},
};

// Rows whose results lie within about 2^-(P+40) of a rounding midpoint
// at P = L N bits: a midpoint m of P + 1 bits taken through the inverse
// function at 2P + 60 bits, the argument cut to as many bits.
TEST(ExpLogFunctions, MatchMpfrNextToRoundingBoundaries) {
  random_source g(7003);
  const int lengths[][2] = {{16, 1}, {22, 2}, {32, 2}, {1, 20}, {8, 7}};
  for (const hard_case &h : hard_cases)
    for (const auto &ln : lengths) {
      const int bits = ln[0] * ln[1];
      const int x_segments = (2 * bits + 60) / ln[0] + 2;
      rows_of rows = draw_rows(12, [&] {
        big_float mid(2), x(2 * bits + 60);
        random_odd(g, bits + 1, g.between(h.lo, h.hi), mid);
        if (mpfr_sgn(mid.v) < 0 && !h.negative) mpfr_neg(mid.v, mid.v, MPFR_RNDN);
        if (std::string(h.name) == "expm1" && mpfr_cmp_si(mid.v, -1) <= 0)
          mpfr_neg(mid.v, mid.v, MPFR_RNDN);
        h.inverse(x.v, mid.v, MPFR_RNDN);
        return segments_of(x, ln[0], x_segments);
      });
      expect_mpfr({h.name, rows, {}, {}, ln[0], ln[1]}, h.reference);
    }
}

TEST(ExpLogFunctions, HandCheckedTable) {
  const auto table = read_table("elementary_exp_log.txt");
  ASSERT_GT(table.size(), 60u);
  for (const auto &cells : table) {
    ASSERT_EQ(cells.size(), 6u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const math_case c{cells[1],
                      {parse_vector(cells[2])},
                      {},
                      {},
                      static_cast<int>(parse_value(cells[3])),
                      static_cast<int>(parse_value(cells[4]))};
    const vec want = parse_vector(cells[5]);
    ASSERT_EQ(want.size(), static_cast<std::size_t>(c.elem_count));
    expect_rows(c, [&](std::size_t) { return want; });
    // MPFR agrees with the hand.
    for (const function_case &f : functions) {
      if (c.fn != f.name) continue;
      const vec mpfr = expected_unary(f.reference, c.x[0], c.mant_length, c.elem_count);
      EXPECT_TRUE(same_bits(mpfr, want)) << "MPFR gives " << hex_row(mpfr);
    }
  }
}

}  // namespace
