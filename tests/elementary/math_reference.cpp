#include "math_reference.h"

#include <gmp.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

typedef int (*mpfr_unary)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
typedef int (*mpfr_binary)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

template <mpfr_unary f>
int unary(mpfr_ptr out, const math_peer_args &a) {
  return f(out, a.x, MPFR_RNDN);
}

template <mpfr_binary f>
int binary(mpfr_ptr out, const math_peer_args &a) {
  return f(out, a.x, a.y, MPFR_RNDN);
}

int pi_peer(mpfr_ptr out, const math_peer_args &) {
  mpfr_free_cache();
  return mpfr_const_pi(out, MPFR_RNDN);
}

int e_peer(mpfr_ptr out, const math_peer_args &) {
  mpfr_t one;
  mpfr_init2(one, 2);
  mpfr_set_ui(one, 1, MPFR_RNDN);
  const int t = mpfr_exp(out, one, MPFR_RNDN);
  mpfr_clear(one);
  return t;
}

int ln2_peer(mpfr_ptr out, const math_peer_args &) {
  mpfr_free_cache();
  return mpfr_const_log2(out, MPFR_RNDN);
}

// x^k for any whole double k, exactly as MPFR's integer power.
int pown_peer(mpfr_ptr out, const math_peer_args &a) {
  mpz_t k;
  mpz_init_set_d(k, a.k);
  const int t = mpfr_pow_z(out, a.x, k, MPFR_RNDN);
  mpz_clear(k);
  return t;
}

// The k-th root; k beyond a long's range gives what the range's end gives
// (x^(1/k) then differs from 1 by less than any of these precisions can
// tell only for |x| near 1; the harness draws k within the range).
int nthroot_peer(mpfr_ptr out, const math_peer_args &a) {
  const double k = std::max(std::min(a.k, static_cast<double>(LONG_MAX)), static_cast<double>(-LONG_MAX));
  return mpfr_rootn_si(out, a.x, static_cast<long>(k), MPFR_RNDN);
}

// x 2^k: past 2^22 either way every argument's result is +-Inf or 0
// (|x| < 2^1024, and its lowest bit above 2^-(1074 + 2^20)), so k is cut
// there, which a 32-bit long holds.
int ldexp_peer(mpfr_ptr out, const math_peer_args &a) {
  const double limit = 1 << 22;
  const long k = static_cast<long>(std::max(std::min(a.k, limit), -limit));
  return mpfr_mul_2si(out, a.x, k, MPFR_RNDN);
}

int frexp_peer(mpfr_ptr out, const math_peer_args &a) {
  mpfr_exp_t e = 0;
  const int t = mpfr_frexp(&e, out, a.x, MPFR_RNDN);
  *a.exponent = static_cast<long>(e);
  return t;
}

// fmod(x, y) exactly, into r (whose precision it sets).
void exact_fmod(mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y) {
  mpfr_prec_t p = mpfr_get_prec(x) + mpfr_get_prec(y);
  for (;; p *= 2) {
    mpfr_set_prec(r, p);
    if (mpfr_fmod(r, x, y, MPFR_RNDN) == 0) return;
  }
}

int rem_peer(mpfr_ptr out, const math_peer_args &a) { return mpfr_fmod(out, a.x, a.y, MPFR_RNDN); }

int mod_peer(mpfr_ptr out, const math_peer_args &a) {
  mpfr_t r;
  mpfr_init2(r, 2);
  exact_fmod(r, a.x, a.y);
  // The remainder takes y's sign: a nonzero one of the other is y's more.
  const bool shift = !mpfr_zero_p(r) && mpfr_signbit(r) != mpfr_signbit(a.y);
  const int t = shift ? mpfr_add(out, r, a.y, MPFR_RNDN) : mpfr_set(out, r, MPFR_RNDN);
  mpfr_clear(r);
  return t;
}

struct peer_row {
  const char *name;
  math_peer_fn fn;
};

const peer_row peers[] = {
    {"exp", unary<mpfr_exp>},         {"expm1", unary<mpfr_expm1>},
    {"exp2", unary<mpfr_exp2>},       {"exp10", unary<mpfr_exp10>},
    {"log", unary<mpfr_log>},         {"log1p", unary<mpfr_log1p>},
    {"log2", unary<mpfr_log2>},       {"log10", unary<mpfr_log10>},
    {"pow", binary<mpfr_pow>},        {"pown", pown_peer},
    {"nthroot", nthroot_peer},        {"cbrt", unary<mpfr_cbrt>},
    {"hypot", binary<mpfr_hypot>},    {"sin", unary<mpfr_sin>},
    {"cos", unary<mpfr_cos>},         {"tan", unary<mpfr_tan>},
    {"asin", unary<mpfr_asin>},       {"acos", unary<mpfr_acos>},
    {"atan", unary<mpfr_atan>},       {"atan2", binary<mpfr_atan2>},
    {"sinh", unary<mpfr_sinh>},       {"cosh", unary<mpfr_cosh>},
    {"tanh", unary<mpfr_tanh>},       {"asinh", unary<mpfr_asinh>},
    {"acosh", unary<mpfr_acosh>},     {"atanh", unary<mpfr_atanh>},
    {"pi", pi_peer},                  {"e", e_peer},
    {"ln2", ln2_peer},                {"floor", unary<mpfr_rint_floor>},
    {"ceil", unary<mpfr_rint_ceil>},  {"round", unary<mpfr_rint_round>},
    {"fix", unary<mpfr_rint_trunc>},  {"mod", mod_peer},
    {"rem", rem_peer},                {"frexp", frexp_peer},
    {"ldexp", ldexp_peer},
};

}  // namespace

math_peer_fn math_peer(const char *name) {
  for (const peer_row &p : peers)
    if (std::strcmp(p.name, name) == 0) return p.fn;
  return nullptr;
}
