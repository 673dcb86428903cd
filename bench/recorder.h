// The recording plug-in: the plug-in's code linked with recorder.cpp, whose
// mexPrintf and mxCalloc note every call (mxCalloc passing it on to the
// host). A benchmark replays the noted calls into the host alone, to time
// the share of a call that the host's printing or allocator takes.
#ifndef QUORVSUM_BENCH_RECORDER_H
#define QUORVSUM_BENCH_RECORDER_H

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct recorded_print {
  std::string format;
  // One letter per argument: 'i' for an int conversion, 'f' for a double.
  std::string kinds;
  int ints[2] = {0, 0};
  double doubles[2] = {0, 0};
  std::string text;
};

struct recorded_alloc {
  std::size_t n, size;
};

struct recording {
  std::vector<recorded_print> prints;
  std::vector<recorded_alloc> allocs;
};

}  // namespace bench

// The module's exports beside mexFunction: the calls noted since the last
// clear; silence, which makes mexPrintf return at once and mxCalloc only
// pass the call on, so that a call through the module times the plug-in's
// work without the host's printing (silent = false records again); and the
// arithmetic of one call (raw_add then normalize, display 0).
extern "C" bench::recording *quorvsum_bench_recording();
extern "C" void quorvsum_bench_silence(bool silent);
extern "C" void quorvsum_bench_arithmetic(void *job);

#endif
