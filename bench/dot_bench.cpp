// quorvdot's matrix product against MPFR's: n-by-n by n-by-n, numbers in
// normal form (mant_length 22 and 32), as one whole call through
// host::call. MPFR's side sets every operand once from its doubles, exact,
// then makes each entry's products exactly and sums them with one
// rounding (mpfr_sum): the same result, entry for entry.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <vector>

#include "call_inputs.h"
#include "gateway/dot/dot_gateway.h"
#include "operands.h"

namespace {

struct product_operands {
  std::size_t n;
  int mant_length, elem_count;
  std::vector<double> a, b;
  explicit product_operands(const benchmark::State &state)
      : n(static_cast<std::size_t>(state.range(2))), mant_length(static_cast<int>(state.range(0))),
        elem_count(static_cast<int>(state.range(1))),
        a(bench::random_rows(n * n, elem_count, mant_length, -20, 20, false, 1)),
        b(bench::random_rows(n * n, elem_count, mant_length, -20, 20, false, 2)) {}
};

void dot_ours(benchmark::State &state) {
  const product_operands v(state);
  const std::size_t rows = v.n * v.n;
  std::vector<mxArray *> owned{bench::matrix(v.a, rows, v.elem_count),
                               bench::matrix(v.b, rows, v.elem_count),
                               host::make_scalar(v.mant_length), host::make_scalar(v.elem_count),
                               bench::matrix({double(v.n), double(v.n), double(v.n)}, 1, 3)};
  bench::time_calls(state, quorvdot_function, {owned.begin(), owned.end()});
  state.counters["entries"] = static_cast<double>(rows);
  for (mxArray *m : owned) host::destroy_array(m);
}

// x[i] = row i of q, exactly.
std::vector<mpfr_t> exact_rows(const std::vector<double> &q, std::size_t rows, int width, int l) {
  std::vector<mpfr_t> x(rows);
  mpfr_t term;
  mpfr_init2(term, 53);
  for (std::size_t i = 0; i < rows; i++) {
    mpfr_init2(x[i], static_cast<mpfr_prec_t>(width) * l + 64);
    bench::set_row(x[i], term, q, rows, i, width, l);
  }
  mpfr_clear(term);
  return x;
}

void dot_mpfr(benchmark::State &state) {
  const product_operands v(state);
  const std::size_t n = v.n, rows = n * n;
  std::vector<mpfr_t> x = exact_rows(v.a, rows, v.elem_count, v.mant_length);
  std::vector<mpfr_t> y = exact_rows(v.b, rows, v.elem_count, v.mant_length);
  const mpfr_prec_t bits = static_cast<mpfr_prec_t>(v.elem_count) * v.mant_length;
  std::vector<mpfr_t> products(n);
  std::vector<mpfr_ptr> terms(n);
  for (std::size_t k = 0; k < n; k++) {
    mpfr_init2(products[k], 2 * (bits + 64));
    terms[k] = products[k];
  }
  mpfr_t r;
  mpfr_init2(r, bits);
  for (auto _ : state) {
    for (std::size_t j = 0; j < n; j++)
      for (std::size_t i = 0; i < n; i++) {
        for (std::size_t k = 0; k < n; k++) mpfr_mul(products[k], x[i + k * n], y[k + j * n], MPFR_RNDN);
        mpfr_sum(r, terms.data(), static_cast<unsigned long>(n), MPFR_RNDN);
        benchmark::DoNotOptimize(r);
      }
  }
  state.counters["entries"] = static_cast<double>(rows);
  for (auto &t : x) mpfr_clear(t);
  for (auto &t : y) mpfr_clear(t);
  for (auto &t : products) mpfr_clear(t);
  mpfr_clear(r);
}

// 110 bits at n = 10, 50 and 200; 220 and 2048 bits at n = 50.
void dot_args(benchmark::internal::Benchmark *b) {
  for (int n : {10, 50, 200}) b->Args({22, 5, n});
  b->Args({22, 10, 50});
  b->Args({32, 64, 50});
}
BENCHMARK(dot_ours)->Apply(dot_args)->Unit(benchmark::kMillisecond);
BENCHMARK(dot_mpfr)->Apply(dot_args)->Unit(benchmark::kMillisecond);

}  // namespace
