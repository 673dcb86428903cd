// quorvmath's rows of quorvsum-largest: every function at its largest
// L*N (16,384 bits for those worked out by series, 524,288 for the exact
// operations), on a random argument of full width, and the hardest kinds:
// huge arguments and arguments next to a multiple of pi/2 for sin, cos
// and tan, arguments next to 1 for the logarithms, a large n for pown, a
// huge x by a full-width y for mod and rem. MPFR works out the arguments
// next to multiples of pi/2.
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <random>

#include "largest_calls.h"

namespace largest {
namespace {

const int L = 32, series_n = 512, exact_n = 16384;  // 16,384 and 524,288 bits

// n segments of L bits, the value 2^scale * (lead + 0.c1 c2 ... c(n-1)) with
// random chunks c: full width below the lead.
std::vector<double> chunks(std::size_t n, double lead, int scale) {
  std::mt19937_64 bits(n * 7919u + static_cast<std::uint64_t>(scale + 4096));
  std::vector<double> q(n);
  q[0] = std::ldexp(lead, scale);
  for (std::size_t k = 1; k < n; k++) q[k] = std::ldexp(static_cast<double>(bits() >> L), scale);
  q[n - 1] = std::ldexp(static_cast<double>((bits() >> L) | 1), scale);
  return q;
}

// A random argument of full width in [1, 2) or [0.5, 1).
std::vector<double> full_width(std::size_t n) { return chunks(n, 1, 0); }
std::vector<double> below_one(std::size_t n) { return chunks(n, 2147483648.0 + 12345, -L); }

// 1 + 0.0 c2 c3 ...: next to 1 by 2^-64 or less, full width below.
std::vector<double> near_one(std::size_t n) {
  std::vector<double> q = full_width(n);
  q[1] = 0;
  return q;
}

// The n segments of L bits of v (v's precision at most L n bits).
std::vector<double> segments(mpfr_t v, std::size_t n) {
  mpz_t z, t;
  mpz_inits(z, t, nullptr);
  const long top = static_cast<long>(mpfr_get_exp(v));
  const long e = static_cast<long>(mpfr_get_z_2exp(z, v));
  mpz_abs(z, z);
  const long width = L * static_cast<long>(n);
  mpz_mul_2exp(z, z, static_cast<mp_bitcnt_t>(e - top + width));  // |v| 2^(width - top)
  std::vector<double> q(n);
  for (std::size_t k = 0; k < n; k++) {
    mpz_tdiv_q_2exp(t, z, static_cast<mp_bitcnt_t>(L * (n - 1 - k)));
    mpz_fdiv_r_2exp(t, t, L);
    q[k] = std::ldexp(mpz_get_d(t), static_cast<int>(top - L));
  }
  mpz_clears(z, t, nullptr);
  return q;
}

// The number of n segments nearest to m pi / 2.
std::vector<double> near_half_pi(std::size_t n, double m) {
  const mpfr_prec_t bits = L * static_cast<mpfr_prec_t>(n);
  mpfr_t pi, x;
  mpfr_init2(pi, bits + 128);
  mpfr_init2(x, bits);
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_mul_d(pi, pi, m / 2, MPFR_RNDN);
  mpfr_set(x, pi, MPFR_RNDN);
  std::vector<double> q = segments(x, n);
  mpfr_clears(pi, x, nullptr);
  mpfr_free_cache();
  return q;
}

std::string width_text(int n) {
  return n == series_n ? "512 segments at 32 (16,384 bits)" : "16,384 segments at 32 (524,288 bits)";
}

struct math_adder {
  std::vector<row> *rows;
  // quorvmath(F, args..., L, n), named "`F`, what".
  void add(const char *f, const std::string &what, int n, std::function<std::vector<std::vector<double>>()> args,
           std::vector<double> k = {}) {
    const std::string name = std::string("`quorvmath('") + f + "')`, " + what + ", " + width_text(n);
    rows->push_back({name, "quorvmath", [=](const build &) {
                       inputs in{host::make_string(f)};
                       for (const std::vector<double> &q : args()) in.push_back(host::make_row(q));
                       for (double x : k) in.push_back(host::make_scalar(x));
                       in.push_back(host::make_scalar(L));
                       in.push_back(host::make_scalar(n));
                       return in;
                     }});
  }
};

void series_rows(math_adder &m) {
  const std::size_t n = series_n;
  using args = std::vector<std::vector<double>>;
  for (const char *f : {"exp", "expm1", "exp2", "exp10", "log", "log1p", "log2", "log10", "cbrt",
                        "sin", "cos", "tan", "atan", "sinh", "cosh", "tanh", "asinh", "acosh"})
    m.add(f, "random x in [1, 2)", series_n, [=] { return args{full_width(n)}; });
  for (const char *f : {"asin", "acos", "atanh"})
    m.add(f, "random x in [0.5, 1)", series_n, [=] { return args{below_one(n)}; });
  for (const char *f : {"pow", "hypot", "atan2"})
    m.add(f, "random x and y in [1, 2)", series_n, [=] { return args{full_width(n), chunks(n, 1, 0)}; });
  m.add("pown", "random x in [1, 2), k = 17", series_n, [=] { return args{full_width(n)}; }, {17});
  m.add("nthroot", "random x in [1, 2), k = 7", series_n, [=] { return args{full_width(n)}; }, {7});
  for (const char *f : {"pi", "e", "ln2"}) m.add(f, "the constant", series_n, [] { return args{}; });

  // The hardest kinds.
  for (const char *f : {"sin", "cos", "tan"}) {
    m.add(f, "random x near 2^1023", series_n, [=] { return args{chunks(n, 2147483648.0 + 99, 991)}; });
    m.add(f, "x next to pi/2", series_n, [=] { return args{near_half_pi(n, 1)}; });
    m.add(f, "x next to (2^40 + 1) pi/2", series_n, [=] { return args{near_half_pi(n, 1099511627777.0)}; });
  }
  for (const char *f : {"log", "log2", "log10"})
    m.add(f, "random x within 2^-64 above 1", series_n, [=] { return args{near_one(n)}; });
  m.add("exp", "random x near 709.8, just below overflow", series_n, [=] { return args{chunks(n, 709, 0)}; });
  m.add("pown", "random x within 2^-64 above 1, k = 2^53 - 1", series_n, [=] { return args{near_one(n)}; },
        {9007199254740991.0});
}

void exact_rows(math_adder &m) {
  const std::size_t n = exact_n;
  using args = std::vector<std::vector<double>>;
  // About 2^19 with 524,269 bits of fraction.
  for (const char *f : {"floor", "ceil", "round", "fix", "frexp"})
    m.add(f, "random x near 2^19", exact_n, [=] { return args{chunks(n, 2147483648.0 + 7, -12)}; });
  for (const char *f : {"mod", "rem"})
    m.add(f, "random x near 2^1023 by random y in [3, 4)", exact_n,
          [=] { return args{chunks(n, 2147483648.0 + 99, 991), chunks(n, 3, 0)}; });
  m.add("ldexp", "random x in [1, 2), k = 3", exact_n, [=] { return args{full_width(n)}; }, {3});
  m.add("ldexp", "random x in [1, 2), k = -1100 (rounded to the finest grid)", exact_n,
        [=] { return args{full_width(n)}; }, {-1100});
}

}  // namespace

void math_rows(std::vector<row> *rows) {
  math_adder m{rows};
  series_rows(m);
  exact_rows(m);
}

}  // namespace largest
