/*
 * Loads the recording plug-in on first use, runs calls through it and hands back the prints and
 * allocations it noted. A recording turns silence off, empties the plug-in's list, makes the call
 * and copies the list out. The list and the silence flag live in the module and are shared by all
 * callers, so an entry got from silenced_entry records again once a recording has been made.
 */
#include "recording_module.h"

#include <dlfcn.h>

#include "arith_job.h"
#include "call_inputs.h"
#include "gateway/shared/mex_api.h"

namespace bench {
namespace {

// A non-empty error marks a failed load; callers test it before they use a pointer.
struct module {
  host::entry_fn entry = nullptr;
  recording *(*calls)() = nullptr;
  void (*silence)(bool) = nullptr;
  void (*arithmetic)(void *) = nullptr;
  std::string error;
};

template <typename F>
F find(void *handle, const char *name) {
  return reinterpret_cast<F>(dlsym(handle, name));
}

// Loaded once, never closed: the benchmarks use it until exit.
const module &loaded() {
  static const module m = [] {
    module r;
    // RTLD_LOCAL keeps the module's mexFunction out of the global scope, apart from the one that
    // record_call compares it with.
    void *handle = dlopen(QUORVSUM_BENCH_RECORDER, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      r.error = dlerror();
      return r;
    }
    r.entry = find<host::entry_fn>(handle, "mexFunction");
    r.calls = find<recording *(*)()>(handle, "quorvsum_bench_recording");
    r.silence = find<void (*)(bool)>(handle, "quorvsum_bench_silence");
    r.arithmetic = find<void (*)(void *)>(handle, "quorvsum_bench_arithmetic");
    if (!r.entry || !r.calls || !r.silence || !r.arithmetic) r.error = "recording plug-in lacks its entries";
    return r;
  }();
  return m;
}

}  // namespace

bool record_call(int count, int display, recording &out, std::string &error) {
  const module &m = loaded();
  if (!m.error.empty()) {
    error = m.error;
    return false;
  }
  call_inputs in(count, display);
  m.silence(false);
  *m.calls() = recording{};
  host::call_record noted = host::call(m.entry, 1, in.list(), host::sink::buffer);
  release(noted);
  out = *m.calls();
  host::call_record real = host::call(mexFunction, 1, in.list(), host::sink::buffer);
  release(real);
  std::string text;
  for (const recorded_print &p : out.prints) text += p.text;
  // Equal text can hide a different split ("ab" from one print or from two), and a replay repeats
  // the prints one by one, so their number must match too.
  if (noted.failed || text != real.printed || out.prints.size() != real.print_calls) {
    error = "the recorded call differs from the real one";
    return false;
  }
  return true;
}

bool record_arithmetic(const operand_pair &operands, recording &out, std::string &error) {
  const module &m = loaded();
  if (!m.error.empty()) {
    error = m.error;
    return false;
  }
  // The segment count comes from a alone, so b must be at least as long.
  arith_job job{operands.a.data(), operands.b.data(), static_cast<int>(operands.a.size()),
                nullptr, 0};
  m.silence(false);
  *m.calls() = recording{};
  host::call_record noted = host::run(m.arithmetic, &job, host::sink::discard);
  out = *m.calls();
  if (noted.failed) {
    error = noted.error;
    return false;
  }
  return true;
}

host::entry_fn silenced_entry(std::string &error) {
  const module &m = loaded();
  if (!m.error.empty()) {
    error = m.error;
    return nullptr;
  }
  m.silence(true);
  return m.entry;
}

}  // namespace bench
