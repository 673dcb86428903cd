// The arithmetic functions against MPFR at the same precision, per number,
// on arrays of numbers in normal form at mant_length 22. Ours are whole
// calls through host::call on rows numbers (inputs made once, the output
// freed each time); MPFR's side sets each operand from its doubles, as an
// MPFR user must, then makes the operation, for every row.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <vector>

#include "call_inputs.h"
#include "gateway/ops/ops_gateway.h"
#include "operands.h"

namespace {

enum op { op_add, op_sub, op_mul, op_div, op_sqrt, op_round, op_cmp };

// rows numbers of n segments at mant_length 22, e from -20 to 20; sqrt's
// operands are positive.
std::vector<double> rows_of(std::size_t rows, int n, bool positive, std::uint64_t seed) {
  return bench::random_rows(rows, n, bench::mant_length, -20, 20, positive, seed);
}

// The operands of a measurement: rows numbers of n segments (2n for a
// rounding, which rounds them to n).
struct operands {
  std::size_t rows;
  int n, width;
  std::vector<double> a, b;
  operands(op o, std::size_t rows_, int n_)
      : rows(rows_), n(n_), width(o == op_round ? 2 * n_ : n_),
        a(rows_of(rows, width, o == op_sqrt, 1)), b(rows_of(rows, width, false, 2)) {}
};

host::entry_fn entry_of(op o) {
  const host::entry_fn entries[] = {quorvadd_function,  quorvsub_function,   quorvmul_function,
                                    quorvdiv_function,  quorvsqrt_function,  quorvround_function,
                                    quorvcmp_function};
  return entries[o];
}

void ops_ours(benchmark::State &state) {
  const op o = static_cast<op>(state.range(0));
  const operands v(o, static_cast<std::size_t>(state.range(2)), static_cast<int>(state.range(1)));
  std::vector<mxArray *> owned{bench::matrix(v.a, v.rows, v.width)};
  if (o != op_sqrt && o != op_round) owned.push_back(bench::matrix(v.b, v.rows, v.width));
  owned.push_back(host::make_scalar(bench::mant_length));
  if (o != op_cmp) owned.push_back(host::make_scalar(v.n));
  bench::time_calls(state, entry_of(o), {owned.begin(), owned.end()});
  state.counters["rows"] = static_cast<double>(v.rows);
  for (mxArray *m : owned) host::destroy_array(m);
}

void ops_mpfr(benchmark::State &state) {
  const op o = static_cast<op>(state.range(0));
  const operands v(o, static_cast<std::size_t>(state.range(2)), static_cast<int>(state.range(1)));
  const mpfr_prec_t bits = static_cast<mpfr_prec_t>(v.n) * bench::mant_length;
  mpfr_t x, y, r, term;
  mpfr_inits2(bits * (o == op_round ? 2 : 1), x, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(r, bits);
  mpfr_init2(term, 53);
  for (auto _ : state) {
    for (std::size_t i = 0; i < v.rows; i++) {
      bench::set_row(x, term, v.a, v.rows, i, v.width, bench::mant_length);
      if (o != op_sqrt && o != op_round) bench::set_row(y, term, v.b, v.rows, i, v.width, bench::mant_length);
      switch (o) {
        case op_add: mpfr_add(r, x, y, MPFR_RNDN); break;
        case op_sub: mpfr_sub(r, x, y, MPFR_RNDN); break;
        case op_mul: mpfr_mul(r, x, y, MPFR_RNDN); break;
        case op_div: mpfr_div(r, x, y, MPFR_RNDN); break;
        case op_sqrt: mpfr_sqrt(r, x, MPFR_RNDN); break;
        case op_round: mpfr_set(r, x, MPFR_RNDN); break;
        case op_cmp: benchmark::DoNotOptimize(mpfr_cmp(x, y)); break;
      }
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["rows"] = static_cast<double>(v.rows);
  mpfr_clears(x, y, r, term, static_cast<mpfr_ptr>(nullptr));
}

// Each operation at N = 5 and 100 on 10^4 numbers.
void ops_args(benchmark::internal::Benchmark *b) {
  for (int o = op_add; o <= op_cmp; o++)
    for (int n : {5, 100}) b->Args({o, n, 10000});
}
BENCHMARK(ops_ours)->Apply(ops_args)->Unit(benchmark::kMicrosecond);
BENCHMARK(ops_mpfr)->Apply(ops_args)->Unit(benchmark::kMicrosecond);

// quorvadd's time per number as the rows grow, at N = 5.
BENCHMARK(ops_ours)
    ->ArgsProduct({{op_add}, {5}, {1000, 100000, 1000000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
