// Large calls on every core the process may use against the same call on
// one thread (QUORVSUM_THREADS=1), in one run: quorvadd, quorvmul,
// quorvdiv and quorvmath's exp and sin at 110 bits (mant_length 22, 5
// segments) on 10^5 and 10^6 rows. Wall time: the work is on several
// threads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "call_inputs.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "gateway/ops/ops_gateway.h"
#include "operands.h"

namespace {

struct threads_case {
  const char *math;  // quorvmath's function, or null for entry's
  host::entry_fn entry;
  bool binary;
};
const threads_case cases[] = {
    {nullptr, quorvadd_function, true}, {nullptr, quorvmul_function, true},
    {nullptr, quorvdiv_function, true}, {"exp", quorvmath_function, false},
    {"sin", quorvmath_function, false},
};

// Arguments: the case, the rows, and the threads (0: as many as there are).
void threads_calls(benchmark::State &state) {
  const threads_case &c = cases[state.range(0)];
  const std::size_t rows = static_cast<std::size_t>(state.range(1));
  const int n = 5;
  std::vector<mxArray *> owned;
  if (c.math) owned.push_back(host::make_string(c.math));
  owned.push_back(bench::matrix(bench::random_rows(rows, n, bench::mant_length, -3, 3, false, 1), rows, n));
  if (c.binary)
    owned.push_back(bench::matrix(bench::random_rows(rows, n, bench::mant_length, -3, 3, false, 2), rows, n));
  owned.push_back(host::make_scalar(bench::mant_length));
  owned.push_back(host::make_scalar(n));
  if (state.range(2) == 1) setenv("QUORVSUM_THREADS", "1", 1);
  bench::time_calls(state, c.entry, {owned.begin(), owned.end()});
  unsetenv("QUORVSUM_THREADS");
  state.counters["rows"] = static_cast<double>(rows);
  for (mxArray *m : owned) host::destroy_array(m);
}
BENCHMARK(threads_calls)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100000, 1000000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
