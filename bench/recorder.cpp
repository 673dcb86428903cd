// The recording plug-in's mexPrintf and mxCalloc. Hidden, so that the
// plug-in's own code binds to them when the module is linked, while the
// other host calls, and the real mxCalloc, come from the host.
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "arith_job.h"
#include "recorder.h"

namespace {

bench::recording &calls() {
  static bench::recording *all = new bench::recording;
  return *all;
}

bool silent = false;

// Takes the arguments of format's conversions from args. The trace uses
// d (with precision) and f alone; anything else is a new format that the
// replay would not know, so it stops the run.
void take_arguments(bench::recorded_print &p, va_list args) {
  for (const char *c = p.format.c_str(); *c; c++) {
    if (*c != '%') continue;
    c++;
    while (*c == '.' || (*c >= '0' && *c <= '9')) c++;
    if (*c == '%') continue;
    const std::size_t k = p.kinds.size();
    if (k == 2 || (*c != 'd' && *c != 'f')) {
      std::fprintf(stderr, "recorder: format not replayable: %s\n", p.format.c_str());
      std::abort();
    }
    if (*c == 'd') {
      p.kinds += 'i';
      p.ints[k] = va_arg(args, int);
    } else {
      p.kinds += 'f';
      p.doubles[k] = va_arg(args, double);
    }
  }
}

}  // namespace

extern "C" __attribute__((visibility("hidden"))) int mexPrintf(const char *format, ...) {
  if (silent) return 0;
  bench::recorded_print p;
  p.format = format;
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  take_arguments(p, args);
  const int length = std::vsnprintf(nullptr, 0, format, again);
  va_end(again);
  va_end(args);
  va_start(args, format);
  p.text.resize(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(&p.text[0], p.text.size(), format, args);
  va_end(args);
  p.text.pop_back();
  calls().prints.push_back(std::move(p));
  return length;
}

extern "C" __attribute__((visibility("hidden"))) void *mxCalloc(std::size_t n, std::size_t size) {
  // The host's, found in the global scope: the module's own is not there.
  using calloc_fn = void *(*)(std::size_t, std::size_t);
  static const calloc_fn host_calloc =
      reinterpret_cast<calloc_fn>(dlsym(RTLD_DEFAULT, "mxCalloc"));
  if (!host_calloc) {
    std::fprintf(stderr, "recorder: the host's mxCalloc is not loaded\n");
    std::abort();
  }
  if (!silent) calls().allocs.push_back({n, size});
  return host_calloc(n, size);
}

extern "C" __attribute__((visibility("default"))) bench::recording *quorvsum_bench_recording() {
  return &calls();
}

extern "C" __attribute__((visibility("default"))) void quorvsum_bench_silence(bool on) {
  silent = on;
}

extern "C" __attribute__((visibility("default"))) void quorvsum_bench_arithmetic(void *job) {
  bench::add_once(job);
}
