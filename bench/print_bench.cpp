// Time spent inside the host's mexPrintf by one traced call: the mexPrintf
// calls of a display 1 or 4 call, recorded once through the recording
// plug-in, replayed into the host with the same formats and arguments
// (print_replay), and as the finished text through "%s" (print_text_replay),
// which leaves out the formatting of the numbers. And the plug-in's own
// time in such a call: the same call with its mexPrintf returning at once
// (traced_call_silent).
#include <benchmark/benchmark.h>

#include <string>

#include "gateway/shared/mex_api.h"
#include "call_inputs.h"
#include "host.h"
#include "recording_module.h"

namespace {

void replay(void *context) {
  for (const bench::recorded_print &p : static_cast<const bench::recording *>(context)->prints) {
    const char *f = p.format.c_str();
    if (p.kinds.empty()) mexPrintf(f);
    else if (p.kinds == "i") mexPrintf(f, p.ints[0]);
    else if (p.kinds == "f") mexPrintf(f, p.doubles[0]);
    else if (p.kinds == "ii") mexPrintf(f, p.ints[0], p.ints[1]);
    else if (p.kinds == "if") mexPrintf(f, p.ints[0], p.doubles[1]);
    else if (p.kinds == "fi") mexPrintf(f, p.doubles[0], p.ints[1]);
    else mexPrintf(f, p.doubles[0], p.doubles[1]);
  }
}

void replay_text(void *context) {
  for (const bench::recorded_print &p : static_cast<const bench::recording *>(context)->prints)
    mexPrintf("%s", p.text.c_str());
}

void time_replay(benchmark::State &state, void (*body)(void *)) {
  bench::recording calls;
  std::string error;
  if (!bench::record_call(5, static_cast<int>(state.range(0)), calls, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) host::run(body, &calls, host::sink::discard);
  state.counters["prints"] = static_cast<double>(calls.prints.size());
}

void print_replay(benchmark::State &state) { time_replay(state, replay); }
BENCHMARK(print_replay)->Arg(1)->Arg(4);

void print_text_replay(benchmark::State &state) { time_replay(state, replay_text); }
BENCHMARK(print_text_replay)->Arg(1)->Arg(4);

void traced_call_silent(benchmark::State &state) {
  std::string error;
  host::entry_fn entry = bench::silenced_entry(error);
  if (!entry) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::call_inputs in(5, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    host::call_record record = host::call(entry, 1, in.list(), host::sink::discard);
    bench::release(record);
  }
}
BENCHMARK(traced_call_silent)->Arg(1)->Arg(4);

}  // namespace
