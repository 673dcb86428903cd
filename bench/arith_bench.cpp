// Cost of the arithmetic of one call: raw addition then normalization, with
// the trace off, through the stand-in host's allocator. Every call runs
// inside host::run, whose own cost is measured on its own (host_run_floor)
// so that the table can give the arithmetic net of it.
#include <benchmark/benchmark.h>

#include "arith_job.h"
#include "host.h"
#include "operands.h"

namespace {

void nothing(void *) {}

void host_run_floor(benchmark::State &state) {
  for (auto _ : state) host::run(nothing, nullptr, host::sink::discard);
}
BENCHMARK(host_run_floor);

void measure(benchmark::State &state, const bench::operand_pair &p,
             vector_path path = native_path()) {
  const int n = static_cast<int>(p.a.size());
  bench::arith_job job{p.a.data(), p.b.data(), n, nullptr, 0, path};
  for (auto _ : state) {
    host::run(bench::add_once, &job, host::sink::discard);
    benchmark::DoNotOptimize(job.first);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void arith_overlap(benchmark::State &state) {
  measure(state, bench::overlapping(static_cast<int>(state.range(0))));
}
BENCHMARK(arith_overlap)->ArgsProduct({bench::sizes()});

void arith_cancel(benchmark::State &state) {
  measure(state, bench::cancelling(static_cast<int>(state.range(0))));
}
BENCHMARK(arith_cancel)->ArgsProduct({bench::sizes()});

// The same overlapping sums on each vector path: the scalar one forced, and
// AVX2 where this processor has it.
void arith_path_scalar(benchmark::State &state) {
  measure(state, bench::overlapping(static_cast<int>(state.range(0))), vector_path::scalar);
}
BENCHMARK(arith_path_scalar)->ArgsProduct({bench::sizes()});

void arith_path_avx2(benchmark::State &state) {
  measure(state, bench::overlapping(static_cast<int>(state.range(0))), vector_path::avx2);
}
// Only where the processor has AVX2; the table says so otherwise.
const bool avx2_registered =
    native_path() == vector_path::avx2 &&
    benchmark::RegisterBenchmark("arith_path_avx2", arith_path_avx2)->ArgsProduct({bench::sizes()});

}  // namespace
