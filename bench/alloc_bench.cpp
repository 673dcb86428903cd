// Time spent in the host's allocator: the mxCalloc calls of the arithmetic,
// of a whole call and of a traced call, recorded once through the recording
// plug-in and replayed alone through host::run, which frees the blocks at
// its end as it does after a real call.
#include <benchmark/benchmark.h>

#include <string>

#include "gateway/shared/mex_api.h"
#include "host.h"
#include "recording_module.h"

namespace {

void replay(void *context) {
  for (const bench::recorded_alloc &a : static_cast<const bench::recording *>(context)->allocs)
    benchmark::DoNotOptimize(mxCalloc(a.n, a.size));
}

void time_replay(benchmark::State &state, bool recorded, const bench::recording &calls,
                 const std::string &error) {
  if (!recorded) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) host::run(replay, const_cast<bench::recording *>(&calls),
                                 host::sink::discard);
  double bytes = 0;
  for (const bench::recorded_alloc &a : calls.allocs) bytes += static_cast<double>(a.n * a.size);
  state.counters["allocs"] = static_cast<double>(calls.allocs.size());
  state.counters["alloc_bytes"] = bytes;
}

void alloc_arith_overlap(benchmark::State &state) {
  bench::recording calls;
  std::string error;
  const bool ok = bench::record_arithmetic(
      bench::overlapping(static_cast<int>(state.range(0))), calls, error);
  time_replay(state, ok, calls, error);
}
BENCHMARK(alloc_arith_overlap)->ArgsProduct({bench::sizes()});

void alloc_arith_cancel(benchmark::State &state) {
  bench::recording calls;
  std::string error;
  const bool ok = bench::record_arithmetic(
      bench::cancelling(static_cast<int>(state.range(0))), calls, error);
  time_replay(state, ok, calls, error);
}
BENCHMARK(alloc_arith_cancel)->ArgsProduct({bench::sizes()});

void alloc_whole_call(benchmark::State &state) {
  bench::recording calls;
  std::string error;
  const bool ok = bench::record_call(static_cast<int>(state.range(0)), 0, calls, error);
  time_replay(state, ok, calls, error);
}
BENCHMARK(alloc_whole_call)->ArgsProduct({bench::sizes()});

void alloc_traced_call(benchmark::State &state) {
  bench::recording calls;
  std::string error;
  const bool ok = bench::record_call(5, static_cast<int>(state.range(0)), calls, error);
  time_replay(state, ok, calls, error);
}
BENCHMARK(alloc_traced_call)->Arg(1)->Arg(4);

}  // namespace
