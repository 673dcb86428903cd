// Cost of the arithmetic of one call: raw addition then normalization, with
// the trace off, through the stand-in host's allocator.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "arith/quorvin.h"
#include "host.h"

namespace {

struct sum_job {
  const double *a, *b;
  int count, mant_length;
  double first;
};

void add_once(void *context) {
  sum_job *job = static_cast<sum_job *>(context);
  int len = job->count;
  double *raw = raw_add(job->a, job->b, &len, job->mant_length, 0);
  job->first = normalize(raw, len, job->mant_length, 0)[0];
}

void arithmetic_of_one_call(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> a(n), b(n);
  for (int i = 0; i < n; i++) {
    a[i] = std::ldexp(1.0 + i * 0x1p-20, 1);
    b[i] = std::ldexp(-0.75 - i * 0x1p-21, -10);
  }
  sum_job job{a.data(), b.data(), n, 22, 0};
  for (auto _ : state) {
    host::run(add_once, &job, host::sink::discard);
    benchmark::DoNotOptimize(job.first);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(arithmetic_of_one_call)->Arg(5)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
