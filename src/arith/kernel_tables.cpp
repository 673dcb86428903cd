// The scalar tables (kernel_table.h), one segment at a time, and the
// choice of a table for this processor.
#include <limits>

#include "arith/carry_chain.h"
#include "arith/vector_path.h"

namespace {

bool runs_anywhere(const cpu_report &) { return true; }

// A scalar table: no vector forms, and a chain of its own.
constexpr kernel_table scalar_table(const char *name, bool (*runs_on)(const cpu_report &),
                                    double (*chain)(const double *, double *, int,
                                                    const chain_scales &),
                                    int fused_below) {
  return {name, runs_on, nullptr, nullptr, nullptr, nullptr, nullptr, chain, fused_below};
}

}  // namespace

const kernel_table scalar_kernels = scalar_table("scalar", runs_anywhere, chain_baseline, 0);

#if QV_X86_DISPATCH
const kernel_table sse41_kernels = scalar_table("sse41", sse41_in, chain_sse41, 0);

// The whole chain fused however short; FMA comes with SSE4.1.
const kernel_table fma_kernels =
    scalar_table("fma", fma_in, chain_fused, std::numeric_limits<int>::max());
#endif

namespace {

// Every table, each needing what the one before it needs.
const kernel_table *const all_tables[] = {
    &scalar_kernels,
#if QV_X86_DISPATCH
    &sse41_kernels, &fma_kernels, &avx2_kernels, &avx512_kernels,
#endif
};
enum { table_count = sizeof all_tables / sizeof all_tables[0] };

// How many of all_tables the processor runs, asked once.
int runnable_count() {
  const cpu_report c = ask_cpu();
  int n = 1;
  while (n < table_count && all_tables[n]->runs_on(c)) n++;
  return n;
}

}  // namespace

const kernel_table *const *runnable_kernels(int *count) {
  static const int n = runnable_count();  // thread-safe, once a process
  *count = n;
  return all_tables;
}

const kernel_table &native_kernels() {
  int n;
  const kernel_table *const *tables = runnable_kernels(&n);
  return *tables[n - 1];
}
