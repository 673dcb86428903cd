// floor, ceil, round, fix, mod, rem, frexp and ldexp against MPFR: the
// exact operation on each row's exact value, rounded once at L*N bits.
// Rows sit on the ties of the roundings, on exact multiples, far apart in
// size, and at the widest operands; the hand-checked table holds the
// special values and MATLAB's sign rules.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../gateway/gateway_support.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "math_support.h"

namespace {

const int lengths[][2] = {{1, 1}, {1, 7}, {22, 5}, {53, 1}, {53, 2}, {53, 40}, {7, 100}};

// The segments of x's exact value at mant_length (|x| < 2^1024), as many
// as reach its lowest bit: below 2^(L - 1074) they start from a fixed
// scale, however far down x lies.
vec row_of_value(const big_float &x, int mant_length) {
  if (mpfr_zero_p(x.v)) return {0.0};
  const long top = std::max<long>(static_cast<long>(mpfr_get_exp(x.v)), mant_length - 1074);
  const long low = static_cast<long>(mpfr_get_exp(x.v) - mpfr_get_prec(x.v));
  const vec q = segments_of(x, mant_length, static_cast<int>((top - low) / mant_length + 2));
  big_float back(2);
  exact_value(q, mant_length, back);
  if (mpfr_cmp(back.v, x.v) != 0) std::abort();  // not a value the tests meant to make
  return q;
}

// The widest operand at mant_length 32: 16384 segments, whatever the
// alignment of its bits to them.
const long widest = 524288 - 2 * 32;

// +-m * 2^(top - bits), m odd of bits bits, as a row; top at most 1024.
vec odd_row(random_source &g, long bits, long top, int mant_length) {
  big_float x(2);
  random_odd(g, bits, std::min(top, 1024L), x);
  return row_of_value(x, mant_length);
}

// ---- floor, ceil, round, fix ----

struct whole_fn {
  const char *name;
  mpfr_unary f;  // the whole number exactly, then rounded to nearest
};
const whole_fn wholes[] = {{"floor", mpfr_rint_floor},
                           {"ceil", mpfr_rint_ceil},
                           {"round", mpfr_rint_round},
                           {"fix", mpfr_rint_trunc}};

// +-(w + 1/2) for a whole w of up to bits bits, or just off the tie by
// 2^-far either way: the cases where round and the directions part.
vec tie_row(random_source &g, int bits, int mant_length) {
  const long far = g.between(2, 400);
  big_float x(bits + far + 8), off(2);
  mpfr_set_ui(x.v, 0, MPFR_RNDN);
  if (bits > 0) random_odd(g, bits, bits, off);
  if (bits > 0 && g.chance(70)) mpfr_set(x.v, off.v, MPFR_RNDN);
  mpfr_abs(x.v, x.v, MPFR_RNDN);
  if (g.chance(50)) mpfr_sub_ui(x.v, x.v, 1, MPFR_RNDN);  // an even w too
  mpfr_add_d(x.v, x.v, 0.5, MPFR_RNDN);
  if (g.chance(50)) {
    mpfr_set_si_2exp(off.v, g.chance(50) ? 1 : -1, -far, MPFR_RNDN);
    mpfr_add(x.v, x.v, off.v, MPFR_RNDN);
  }
  if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
  return row_of_value(x, mant_length);
}

TEST(ExactOps, RoundingsMatchMpfr) {
  random_source g(7101);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    const rows_of rows = draw_rows(80, [&] {
      switch (g.between(0, 3)) {
        case 0: return tie_row(g, g.between(0, std::min(L * N + 4, 1000)), L);
        case 1: return odd_row(g, g.between(1, 3 * L * N), g.between(-8, L * N + 8), L);
        default: return any_row(g, L, N);
      }
    });
    for (const whole_fn &w : wholes) expect_mpfr({w.name, rows, {}, {}, L, N}, w.f);
  }
}

// Operands of many segments: fractions far below the whole part, whole
// parts longer than the result, and the widest rows.
TEST(ExactOps, RoundingsOfLongOperands) {
  random_source g(7102);
  struct shape {
    int L, N;
    long bits, top_lo, top_hi;
  };
  const shape shapes[] = {{53, 40, 3000, -5, 1023}, {1, 2048, 5000, 1, 1023},
                          {22, 5, 20000, -50, 1000}, {32, 16384, widest, 2, 1023}};
  for (const shape &s : shapes) {
    const rows_of rows = draw_rows(s.bits > 100000 ? 2 : 20, [&] {
      return odd_row(g, s.bits, g.between(static_cast<int>(s.top_lo), static_cast<int>(s.top_hi)), s.L);
    });
    for (const whole_fn &w : wholes) expect_mpfr({w.name, rows, {}, {}, s.L, s.N}, w.f);
  }
}

// ---- mod and rem ----

// The lowest bit x can have: exact values are held at their precision.
long lowest_bit(mpfr_srcptr x) { return static_cast<long>(mpfr_get_exp(x) - mpfr_get_prec(x)); }

// rem(x, y) or mod(x, y) into out, the exact value rounded to nearest,
// with the special cases as the table settles them.
int reference_rest(mpfr_ptr out, mpfr_srcptr x, mpfr_srcptr y, bool is_mod) {
  if (is_mod && mpfr_zero_p(y)) return mpfr_set(out, x, MPFR_RNDN);
  if (!mpfr_number_p(x) || !mpfr_number_p(y) || mpfr_zero_p(y)) {
    mpfr_set_nan(out);
    return 0;
  }
  if (mpfr_zero_p(x)) return mpfr_set(out, x, MPFR_RNDN);
  // fmod is exact at the span of both, and so is adding y once more.
  const long top = std::max(mpfr_get_exp(x), mpfr_get_exp(y));
  big_float rest(top - std::min(lowest_bit(x), lowest_bit(y)) + 2);
  mpfr_fmod(rest.v, x, y, MPFR_RNDN);
  if (is_mod && !mpfr_zero_p(rest.v) && mpfr_signbit(rest.v) != mpfr_signbit(y))
    mpfr_add(rest.v, rest.v, y, MPFR_RNDN);
  return mpfr_set(out, rest.v, MPFR_RNDN);
}
int reference_mod(mpfr_ptr out, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t) {
  return reference_rest(out, x, y, true);
}
int reference_rem(mpfr_ptr out, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t) {
  return reference_rest(out, x, y, false);
}

// Both functions on the same rows.
void expect_rests(const rows_of &x, const rows_of &y, int L, int N) {
  expect_mpfr({"mod", x, y, {}, L, N}, reference_mod);
  expect_mpfr({"rem", x, y, {}, L, N}, reference_rem);
}

// k * y exactly, k a short whole number of either sign, or that plus or
// minus one unit of y's last bit: remainders of 0 and just beside it.
vec multiple_row(random_source &g, const vec &y, int L) {
  big_float yv(2), k(64);
  operand_value(y, L, yv);
  big_float x(mpfr_get_prec(yv.v) + 80);
  mpfr_set_si(k.v, g.between(-200000, 200000), MPFR_RNDN);
  mpfr_mul(x.v, yv.v, k.v, MPFR_RNDN);
  if (g.chance(40)) {
    big_float unit(2);
    mpfr_set_si_2exp(unit.v, g.chance(50) ? 1 : -1, lowest_bit(yv.v), MPFR_RNDN);
    mpfr_add(x.v, x.v, unit.v, MPFR_RNDN);
  }
  if (mpfr_get_exp(x.v) > 1023) mpfr_set_ui(x.v, 1, MPFR_RNDN);
  return row_of_value(x, L);
}

TEST(ExactOps, RestsMatchMpfr) {
  random_source g(7103);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    rows_of x, y;
    for (int j = 0; j < 100; j++) {
      vec b = any_row(g, L, N);
      if (g.chance(10)) b = {0.0};
      y.push_back(b);
      big_float bv(2);
      operand_value(b, L, bv);
      x.push_back(g.chance(30) && mpfr_regular_p(bv.v) ? multiple_row(g, b, L) : any_row(g, L, N));
    }
    expect_rests(x, y, L, N);
  }
}

// x and y of every sign far apart in size, short and wide: 1e300 against
// 3e-300, huge over tiny with hundreds of thousands of bits between.
TEST(ExactOps, RestsOfOperandsFarApart) {
  random_source g(7104);
  struct shape {
    int L, N;
    long x_bits, x_top, y_bits, y_top;
  };
  const shape shapes[] = {
      {53, 2, 53, 997, 53, -994},        {22, 5, 53, 1023, 1, -1073},
      {53, 40, 2000, 1000, 60, -1000},   {53, 40, 60, 1000, 2000, -100},
      {1, 16384, 20000, 1000, 3000, -900}, {53, 2, 53, -1000, 53, 1000},
      {32, 16384, widest, 1000, 53, -997}, {32, 16384, 53, 1000, widest, -997},
      {32, 16384, widest, 1023, 262144, -200000}, {53, 1, 400000, -100000, 400000, -100010},
      {32, 16384, 53, 1000, 4000, -500000},  // by powers of a 4000-bit modulus
  };
  for (const shape &s : shapes) {
    const std::size_t m = s.x_bits + s.y_bits > 100000 ? 2 : 12;
    rows_of x, y;
    for (std::size_t j = 0; j < m; j++) {
      x.push_back(odd_row(g, s.x_bits, s.x_top, s.L));
      y.push_back(odd_row(g, s.y_bits, s.y_top - g.between(0, 3), s.L));
    }
    expect_rests(x, y, s.L, s.N);
  }
}

// ---- frexp ----

// The call's F and E against MPFR's frexp at L*N bits: F = x and E = 0
// for zeros, infinities and NaN.
void expect_frexp(const math_case &c) {
  const std::size_t m = c.x.size(), n = static_cast<std::size_t>(c.elem_count);
  SCOPED_TRACE("frexp at mant_length " + std::to_string(c.mant_length) + ", elem_count " +
               std::to_string(c.elem_count));
  vec f, e;
  bool failed = true;
  const std::size_t kept = call_once(quorvmath_function, 2, inputs_of(c), [&](const host::call_record &rec) {
    failed = rec.failed || rec.outputs.size() < 2 || !rec.outputs[1];
    if (failed) return;
    f = host::doubles_of(rec.outputs[0]);
    e = host::doubles_of(rec.outputs[1]);
  });
  ASSERT_FALSE(failed);
  EXPECT_EQ(kept, 0u);
  ASSERT_EQ(f.size(), m * n);
  ASSERT_EQ(e.size(), m);
  int reported = 0;
  for (std::size_t i = 0; i < m && reported < 5; i++) {
    big_float a(2);
    operand_value(c.x[i], c.mant_length, a);
    mpfr_exp_t want_e = 0;
    const vec want_f = nearest_result(c.mant_length, c.elem_count, [&](mpfr_ptr out) {
      if (!mpfr_regular_p(a.v)) return mpfr_set(out, a.v, MPFR_RNDN);
      return mpfr_frexp(&want_e, out, a.v, MPFR_RNDN);
    });
    const vec got = row_of(f, m, n, i);
    if (same_bits(got, want_f) && e[i] == static_cast<double>(want_e)) continue;
    reported++;
    ADD_FAILURE() << "row " << i << "\n  x " << hex_row(c.x[i]) << "\n  got  " << hex_row(got)
                  << " e " << e[i] << "\n  want " << hex_row(want_f) << " e " << want_e;
  }
}

// 1 - 2^-(L N + 1) and the like, scaled: F rounds up to 1, which is 0.5
// with E one higher.
vec carry_row(random_source &g, int L, int N) {
  const long p = static_cast<long>(L) * N;
  big_float x(p + 8), unit(2);
  mpfr_set_ui(x.v, 1, MPFR_RNDN);
  mpfr_set_si_2exp(unit.v, 1, -p - g.between(1, 6), MPFR_RNDN);
  mpfr_sub(x.v, x.v, unit.v, MPFR_RNDN);
  mpfr_mul_2si(x.v, x.v, g.between(-1070, 1024), MPFR_RNDN);
  if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
  return row_of_value(x, L);
}

TEST(ExactOps, FrexpMatchesMpfr) {
  random_source g(7105);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    const rows_of rows = draw_rows(60, [&] {
      switch (g.between(0, 3)) {
        case 0: return carry_row(g, L, N);
        case 1: return odd_row(g, g.between(1, 3 * L * N), g.between(-1100, 1024), L);
        default: return any_row(g, L, N);
      }
    });
    expect_frexp({"frexp", rows, {}, {}, L, N});
  }
  random_source w(7106);
  expect_frexp({"frexp", draw_rows(2, [&] { return odd_row(w, widest, 1000, 32); }), {}, {}, 32, 16384});
}

// ---- ldexp ----

// ldexp against MPFR's x * 2^n, n from each row's k; n stays in a range
// both MPFR builds take, the huge ones are in the table.
void expect_ldexp(const math_case &c) {
  expect_rows(c, [&](std::size_t i) {
    big_float a(2);
    operand_value(c.x[i], c.mant_length, a);
    const long n = static_cast<long>(c.k[i]);
    return nearest_result(c.mant_length, c.elem_count,
                          [&](mpfr_ptr out) { return mpfr_mul_2si(out, a.v, n, MPFR_RNDN); });
  });
}

TEST(ExactOps, LdexpMatchesMpfr) {
  random_source g(7107);
  for (const auto &ln : lengths) {
    const int L = ln[0], N = ln[1];
    math_case c{"ldexp", {}, {}, {}, L, N};
    for (int j = 0; j < 80; j++) {
      // Across the range, out past it both ways, and onto its smallest
      // steps, where the rounding meets the grid.
      c.x.push_back(g.chance(30) ? odd_row(g, g.between(1, 2 * L * N + 4), g.between(-60, 60), L)
                                 : any_row(g, L, N));
      const int kind = g.between(0, 3);
      c.k.push_back(kind == 0 ? g.between(-60, 60)
                              : kind == 1 ? g.between(-2300, 2300)
                                          : kind == 2 ? g.between(-1134 - L * N, -1000 - L * N)
                                                      : g.between(-3000000, 3000000));
    }
    expect_ldexp(c);
  }
}

// ---- the hand-checked table ----

// One line: name | function | x | y or k (- for none) | mant_length |
// result row at elem_count 3 (zeros after the segments given) | e of
// frexp (- for the others).
TEST(ExactOps, HandCheckedTable) {
  const auto table = read_table("elementary_exact_ops.txt");
  ASSERT_GT(table.size(), 60u);
  for (const auto &cells : table) {
    ASSERT_EQ(cells.size(), 7u) << cells[0];
    SCOPED_TRACE(cells[0]);
    const std::string &fn = cells[1];
    math_case c{fn, {parse_vector(cells[2])}, {}, {}, static_cast<int>(parse_value(cells[4])), 3};
    if (fn == "ldexp") c.k = {parse_value(cells[3])};
    else if (cells[3] != "-") c.y = {parse_vector(cells[3])};
    vec want = parse_vector(cells[5]);
    want.resize(3, 0.0);
    if (fn != "frexp") {
      expect_rows(c, [&](std::size_t) { return want; });
      continue;
    }
    vec f, e;
    call_once(quorvmath_function, 2, inputs_of(c), [&](const host::call_record &rec) {
      if (rec.failed || rec.outputs.size() < 2 || !rec.outputs[1]) return;
      f = host::doubles_of(rec.outputs[0]);
      e = host::doubles_of(rec.outputs[1]);
    });
    EXPECT_TRUE(same_bits(f, want)) << "got " << hex_row(f);
    EXPECT_TRUE(same_bits(e, {parse_value(cells[6])})) << "got " << hex_row(e);
  }
}

}  // namespace
