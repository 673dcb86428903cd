// What a user would reach for instead: MPFR's mpfr_add at the precision of
// N segments of 22 bits, and the QD library's quad-double additions (about
// 212 bits, so comparable with N = 5). Operands are set up once, with the
// same three-bit exponent gap as the Quorvin operands.
#include <benchmark/benchmark.h>
#include <mpfr.h>
#include <qd/qd_real.h>

#include "operands.h"

namespace {

struct mpfr_operands {
  mpfr_t a, b, sum;
  explicit mpfr_operands(mpfr_prec_t bits) {
    gmp_randstate_t state;
    gmp_randinit_default(state);
    gmp_randseed_ui(state, 20240522);
    mpfr_inits2(bits, a, b, sum, static_cast<mpfr_ptr>(nullptr));
    mpfr_urandomb(a, state);  // in [0, 1): scale to [0.5, 1) * 2^1 and 2^-2
    mpfr_urandomb(b, state);
    mpfr_add_d(a, a, 1.0, MPFR_RNDN);
    mpfr_add_d(b, b, 1.0, MPFR_RNDN);
    mpfr_mul_2si(b, b, -3, MPFR_RNDN);
    gmp_randclear(state);
  }
  ~mpfr_operands() { mpfr_clears(a, b, sum, static_cast<mpfr_ptr>(nullptr)); }
};

void mpfr_add_bits(benchmark::State &state) {
  mpfr_operands op(static_cast<mpfr_prec_t>(state.range(0)) * bench::mant_length);
  for (auto _ : state) {
    mpfr_add(op.sum, op.a, op.b, MPFR_RNDN);
    benchmark::DoNotOptimize(op.sum);
    benchmark::ClobberMemory();
  }
}
// Argument: the segment count whose precision (22 bits each) it matches.
BENCHMARK(mpfr_add_bits)->ArgsProduct({bench::sizes()});

template <qd_real (*add)(const qd_real &, const qd_real &)>
void qd_add(benchmark::State &state) {
  qd_real a = 1.0 + qdrand(), b = ldexp(1.0 + qdrand(), -3);
  for (auto _ : state) {
    // Opaque operands each time, so that the inlined sum is not hoisted.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    qd_real sum = add(a, b);
    benchmark::DoNotOptimize(sum);
  }
}

// The + operator is the sloppy addition unless QD_IEEE_ADD is defined.
qd_real plus(const qd_real &a, const qd_real &b) { return a + b; }

void qd_plus(benchmark::State &state) { qd_add<plus>(state); }
BENCHMARK(qd_plus);

void qd_ieee_add(benchmark::State &state) { qd_add<qd_real::ieee_add>(state); }
BENCHMARK(qd_ieee_add);

}  // namespace
