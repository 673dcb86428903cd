// nthroot(x, n), MATLAB's real root: the root of |x| with x's sign for
// odd n, NaN for negative x and even n, 1 / root for negative n; and
// cbrt = nthroot(x, 3). Perfect powers are found exactly; the rest are
// Newton's roots of floating numbers with a proven error, through Ziv's
// loop.
#include <cmath>

#include "elementary/functions.h"
#include "elementary/powering.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace mp = boost::multiprecision;

namespace {

// A positive floating number m * 2^e.
struct floating {
  big_int m;
  std::int64_t e;
};

// trunc(t * 2^shift) for a double t.
big_int scaled_double(double t, std::int64_t shift) {
  int ex;
  const double f = std::frexp(std::fabs(t), &ex);
  big_int m(static_cast<std::uint64_t>(std::ldexp(f, 53)));
  const std::int64_t s = shift + ex - 53;
  m = s >= 0 ? big_int(m << static_cast<std::uint64_t>(s))
             : big_int(m >> static_cast<std::uint64_t>(-s));
  return t < 0 ? big_int(-m) : m;
}

// A first root of X = a 2^base from doubles: 2^k (1 + expm1(f ln 2)) for
// log2 X / n = k + f, |f| <= 1/2, held to 64 + bits(n) bits, so that a
// root close to 1 (huge n) keeps its small part. *good gets a safe count
// of its correct bits: the double logarithm errs by about 2^-52 (1 +
// |log2 X|), divided by n, and expm1 by 2^-52 |t|.
void first_root(const big_int &a, std::int64_t base, double n, std::int64_t n_bits, floating *z,
                std::int64_t *good) {
  const double lx = log2_times(a, base, 1.0), lz = lx / n;
  const double k = std::nearbyint(lz), f = lz - k;
  const std::int64_t p = 64 + n_bits;
  z->m = (big_int(1) << static_cast<std::uint64_t>(p)) +
         scaled_double(std::expm1(f * ln2_in_double), p);
  z->e = static_cast<std::int64_t>(k) - p;
  const double spread = std::min(1.0, std::fabs(lz)) + (1 + std::fabs(lx)) / n;
  *good = 46 - static_cast<std::int64_t>(std::ceil(std::log2(spread)));
}

// s = X / z^n - 1 for X = a 2^base, as D 2^-p with |s| <= D 2^-p and D
// counting the work's own errors: the power cut to p + bits(n) + 4 bits
// errs by less than 2^-p, X cut to p + 8 bits by less than a unit and
// the quotient by less than two; *t gets the quotient's T - 2^p.
big_int residual(const big_int &a, std::int64_t base, const big_int &n, const floating &z,
                 std::int64_t p, big_int *t) {
  big_int wm;
  std::int64_t we;
  power_truncated(z.m, z.e, n, p + bit_length(n) + 4, &wm, &we);
  big_int x = a;
  std::int64_t xe = base;
  truncate_to(&x, &xe, p + 8);
  const std::int64_t shift = xe - we + p;
  if (shift >= 0) {
    x <<= static_cast<std::uint64_t>(shift);
  } else {
    wm <<= static_cast<std::uint64_t>(-shift);
  }
  // T - 2^p = trunc((x - w 2^p) / w): a short dividend once z is close.
  big_int rest, top = x - (wm << static_cast<std::uint64_t>(p));
  const bool below = top.sign() < 0;
  if (below) top.backend().negate();
  // Both cut by 2^c so that w keeps L = 8 + max(0, bits(top) - bits(w))
  // bits, 7 more than the quotient < 2^(L-7) has: w's cut, under 2^(1-L)
  // of it, moves the quotient by under 2^-5, and the floors by a unit.
  const std::int64_t keep = 8 + std::max<std::int64_t>(0, bit_length(top) - bit_length(wm));
  const std::int64_t c = std::max<std::int64_t>(0, bit_length(wm) - keep);
  top >>= static_cast<std::uint64_t>(c);
  wm >>= static_cast<std::uint64_t>(c);
  long_divide(top, wm, t, &rest);
  if (below) t->backend().negate();
  return abs(*t) + 16;
}

// One Newton step: z, held to p + bits(n) bits (so that n times its
// error stays near 2^-p), gets z (X / z^n - 1) / n added. Returns the
// bound in units of the new z of its distance from the root: with h = X /
// z^n - 1, |h| <= H = D 2^-p <= 1/4, the root z (1 + h)^(1/n) lies within
// z h^2 / n of z (1 + h / n) (the second derivative of (1 + h)^(1/n) is
// at most 1.8 / n there), the computed h within 8 2^-p of h, costing 8
// 2^-p z / n < 16 units, and the step's own cut within a unit:
// 2^bits(n) D^2 / (n 2^p) + 17 units in all.
big_int newton_step(const big_int &a, std::int64_t base, const big_int &n, std::int64_t p,
                    floating *z) {
  // The residual and the step's product take z before it grows: the
  // same value, with fewer limbs to multiply.
  const std::int64_t n_bits = bit_length(n), grow = p + n_bits - bit_length(z->m);
  if (grow <= 0) truncate_to(&z->m, &z->e, p + n_bits);
  big_int t;
  const big_int d = residual(a, base, n, *z, p, &t);
  // trunc(z 2^grow t / (n 2^p)) on the magnitude: a shift, then a short
  // division.
  big_int step = z->m * t;
  const bool down = step < 0;
  if (down) step.backend().negate();
  const std::int64_t drop = p - std::max<std::int64_t>(grow, 0);
  if (drop >= 0) {
    step >>= static_cast<std::uint64_t>(drop);
  } else {
    step <<= static_cast<std::uint64_t>(-drop);
  }
  step /= n;
  if (down) step.backend().negate();
  if (grow > 0) {
    z->m <<= static_cast<std::uint64_t>(grow);
    z->e -= grow;
  }
  z->m += step;
  if (bit_length(d) > p - 2 || z->m <= 0) {  // h is not small: no bound
    if (z->m <= 0) z->m = 1;
    return big_int(1) << static_cast<std::uint64_t>(p + n_bits);
  }
  // D^2 from D's top 64 bits rounded up: a bound that costs no product.
  const std::int64_t s = std::max<std::int64_t>(0, bit_length(d) - 64);
  const big_int top = (d >> static_cast<std::uint64_t>(s)) + 1;
  const std::int64_t up = 2 * s + n_bits;
  return ((top * top << static_cast<std::uint64_t>(up)) >> static_cast<std::uint64_t>(p)) / n + 18;
}

// X^(1/n) for X = a 2^base > 0 and n >= 2, within the returned bound (in
// units of z) of the root, near 2^-q relative: Newton's steps from the
// double root, each nearly doubling the correct bits (the error e becomes
// about n e^2), the last at q + 8 bits.
big_int float_root(const big_int &a, std::int64_t base, const big_int &n, double nd, std::int64_t q,
                   floating *z) {
  const std::int64_t n_bits = bit_length(n);
  std::int64_t good;
  first_root(a, base, nd, n_bits, z, &good);
  // Each precision is about half the next, so 64 of them cover any q.
  std::int64_t steps[64] = {q + 8};
  std::size_t count = 1;
  for (std::int64_t prev; (prev = (steps[count - 1] + n_bits + 1) / 2 + 2) > good;)
    steps[count++] = prev;
  big_int err;
  for (std::size_t j = count; j-- > 0;) err = newton_step(a, base, n, steps[j], z);
  return err;
}

// Whether a 2^base (a odd) is r^n 2^(base/n) for a whole r, into *r.
bool perfect_power(const big_int &a, std::int64_t base, const big_int &n, double nd, big_int *r) {
  if (nd * 1.58 > static_cast<double>(bit_length(a)) && a != 1) return false;  // 3^n > a
  // Past 2^50 only 1 itself is a perfect power: |base| < 2^21.
  if (nd > 1e15 ? base != 0 : base % static_cast<std::int64_t>(nd) != 0) return false;
  if (a == 1) {
    *r = 1;
    return true;
  }
  floating z;
  float_root(a, 0, n, nd, bit_length(a) / static_cast<std::int64_t>(nd) + 16, &z);
  const std::uint64_t frac = static_cast<std::uint64_t>(-z.e);  // the root has 16 bits more
  *r = (z.m + (big_int(1) << (frac - 1))) >> frac;
  return mp::pow(*r, static_cast<unsigned>(nd)) == a;
}

// x = root * 2^base (reciprocal: 1 / x) rounded once, negated where
// negative.
void exact_root(const big_int &root, std::int64_t base, bool reciprocal, bool negative,
                const result_rows &r, std::size_t i) {
  if (!reciprocal) return round_exact(root, base, negative, r, i);
  scaled v;
  scaled_quotient(big_int(1), root, result_bits(r), &v);
  v.z -= base;
  nearest_form(v, negative, r.mant_length, r.elem_count, r.out + i, r.rows);
}

// The root's approximation for Ziv's loop; 1 / z from 2^(2p) / z.m with
// its relative error at most doubled, plus a unit.
void root_approx(const big_int &a, std::int64_t base, const big_int &n, double nd, bool reciprocal,
                 bool negative, std::int64_t prec, approx *y) {
  floating z;
  big_int err = float_root(a, base, n, nd, prec + 2, &z);
  if (reciprocal) {
    const std::int64_t p = bit_length(z.m);
    const big_int inv = (big_int(1) << static_cast<std::uint64_t>(2 * p)) / z.m;
    err = 2 * inv * err / z.m + 2;
    z.m = inv;
    z.e = -2 * p - z.e;
  }
  set_units(z.m, z.e, err, negative, y);
}

// The root at a zero or an infinity, n finite and nonzero, x's sign
// allowed.
void special_root(const math_arg &x, double n, const result_rows &r, std::size_t i) {
  const bool odd = std::fmod(n, 2.0) != 0;
  if (x.kind == value_finite)  // a zero
    return fill_row(n > 0 ? 0.0 : inf_value(odd && x.minus_zero ? -1 : 1), r, i);
  if (n < 0) return fill_row(0.0, r, i);
  fill_row(inf_value(x.kind == value_minus_inf ? -1 : 1), r, i);
}

void root_row(const math_arg &x, double n, const result_rows &r, std::size_t i, math_context *c) {
  const bool odd = std::fmod(n, 2.0) != 0;
  const bool negative = x.kind == value_minus_inf || (x.kind == value_finite && x.a < 0);
  if (x.kind == value_nan || n == 0 || !std::isfinite(n) || (negative && !odd))
    return fill_row(nan_value(), r, i);
  if (x.kind != value_finite || x.a.is_zero()) return special_root(x, n, r, i);
  big_int a;
  std::int64_t base;
  odd_part(x, &a, &base);
  const bool reciprocal = n < 0;
  const double nd = std::fabs(n);
  if (nd == 1) return exact_root(a, base, reciprocal, negative, r, i);
  if (nd == 2 && !reciprocal) {
    scaled v;
    scaled_root(a, base, result_bits(r), &v);
    return nearest_form(v, false, r.mant_length, r.elem_count, r.out + i, r.rows);
  }
  const big_int nm = magnitude_of(nd);
  // An exact root rounds from its approximations unless it is a tie, on
  // which they would straddle for ever: so perfect powers are looked for
  // once the first precision has not settled the rounding, and the
  // exact value (a dyadic root, or 1 / 2^k) is then given without error.
  int exact = 0;  // 0 not looked for, 1 none, 2 in root
  big_int root;
  round_function(
      [&](std::int64_t prec, approx *y) {
        if (exact == 0 && prec > first_precision(result_bits(r))) {
          const bool found = perfect_power(a, base, nm, nd, &root) && (!reciprocal || root == 1);
          exact = found ? 2 : 1;
        }
        if (exact == 2) {
          const std::int64_t e = base == 0 ? 0 : base / static_cast<std::int64_t>(nd);
          y->m = negative ? big_int(-root) : root;
          y->e = reciprocal ? -e : e;
          y->err = 0;
          return;
        }
        root_approx(a, base, nm, nd, reciprocal, negative, prec, y);
      },
      r, i, c);
}

}  // namespace

QV_INTEGER(nthroot) { root_row(x, k, r, i, c); }

QV_UNARY(cbrt) { root_row(x, 3, r, i, c); }
