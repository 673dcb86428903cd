// Cost of the arithmetic of one call: raw addition then normalization, with
// the trace off, through the stand-in host's allocator. Every call runs
// inside host::run, whose own cost is measured on its own (host_run_floor)
// so that the table can give the arithmetic net of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "arith/carry_chain.h"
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
             const kernel_table &k = native_kernels()) {
  const int n = static_cast<int>(p.a.size());
  bench::arith_job job{p.a.data(), p.b.data(), n, nullptr, 0, &k};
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

// The same overlapping sums with each table of kernels, each one
// registered where this processor runs it (the table says so otherwise).
void arith_path(benchmark::State &state, const kernel_table *k) {
  measure(state, bench::overlapping(static_cast<int>(state.range(0))), *k);
}

// The carry chain alone, on a work vector of length segments whose x are
// below 2^22, as an overlapping sum's (its segment 0 sets the scale), out of
// place: the time of one chain on each path, for the length from which a
// call takes the lookahead.
void carry_path(benchmark::State &state, const kernel_table *k) {
  const int length = static_cast<int>(state.range(0));
  const bench::operand_pair p = bench::overlapping(length);
  std::vector<double> w = p.a, r(w.size() + 1);
  const chain_scales s = chain_scales_for(1, bench::mant_length);
  for (auto _ : state) {
    carry_chain(*k, w.data(), r.data(), length, s);
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * length);
}

// Each table's benchmarks, where the processor runs the table.
const bool paths_registered = [] {
  int count;
  const kernel_table *const *tables = runnable_kernels(&count);
  for (int i = 0; i < count; i++) {
    const kernel_table *k = tables[i];
    const std::string name = k->name;
    benchmark::RegisterBenchmark(("arith_path_" + name).c_str(), arith_path, k)
        ->ArgsProduct({bench::sizes()});
    benchmark::RegisterBenchmark(("carry_path_" + name).c_str(), carry_path, k)
        ->ArgsProduct({bench::carry_lengths()});
  }
  return true;
}();

}  // namespace
