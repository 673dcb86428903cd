// Whole calls of mexFunction through host::call, inputs made once: at
// display 0 per size, and with the trace on at the default sizes. The floor
// is an entry that only returns a 1-by-10 zero matrix, as the result of the
// default call is.
#include <benchmark/benchmark.h>

#include "call_inputs.h"
#include "gateway/shared/mex_api.h"
#include "operands.h"

namespace {

void empty_entry(int, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleMatrix(1, 10, mxREAL);
}

void host_call_floor(benchmark::State &state) {
  bench::call_inputs in(5, 0);
  bench::time_calls(state, empty_entry, in.list());
}
BENCHMARK(host_call_floor);

void whole_call(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  bench::call_inputs in(n, 0);
  bench::time_calls(state, mexFunction, in.list());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(whole_call)->ArgsProduct({bench::sizes()});

// The bytes and mexPrintf calls of one traced call are counted once, with
// the buffer sink; the timed calls discard their text.
void traced_call(benchmark::State &state) {
  bench::call_inputs in(5, static_cast<int>(state.range(0)));
  host::call_record once = host::call(mexFunction, 1, in.list(), host::sink::buffer);
  bench::release(once);
  bench::time_calls(state, mexFunction, in.list());
  state.counters["bytes"] = static_cast<double>(once.printed.size());
  state.counters["prints"] = static_cast<double>(once.print_calls);
}
BENCHMARK(traced_call)->Arg(1)->Arg(4);

}  // namespace
