// The rows of a call in shares over the cores (parallel/parallel.h), each
// share a guarded piece of work with scratch of its own.
#ifndef QUORVSUM_ROW_SHARES_H
#define QUORVSUM_ROW_SHARES_H

#include <atomic>
#include <cstddef>

#include "exact/bignum.h"
#include "parallel/parallel.h"

// Rows a share takes at least: about a millisecond of the cheapest rows,
// additions at 110 bits (some 100 ns each), beside which starting a thread
// (tens of microseconds) costs little.
const std::size_t share_rows = 8192;

template <typename share_fn>
struct row_shares_job {
  const share_fn *fn;
  std::atomic<int> outcome;
};

template <typename share_fn>
void row_share(void *ctx, std::size_t first, std::size_t last) {
  auto *job = static_cast<row_shares_job<share_fn> *>(ctx);
  // A call that has run out ends with that: the pieces still to come are
  // not worked out.
  if (job->outcome.load(std::memory_order_relaxed) != converted) return;
  const conversion c = guarded([&] { return (*job->fn)(first, last); });
  if (c != converted) job->outcome.store(c, std::memory_order_relaxed);
}

// fn(first, last) over rows [0, rows) in shares of at least min_rows: the
// call's outcome is converted, or what a share that did not convert gave
// (out_of_memory where one of them ran out). Each share's objects are gone
// once it returns, whichever way it ended.
template <typename share_fn>
conversion row_shares(std::size_t rows, std::size_t min_rows, const share_fn &fn) {
  row_shares_job<share_fn> job{&fn, {converted}};
  parallel_rows(rows, min_rows, row_share<share_fn>, &job);
  return static_cast<conversion>(job.outcome.load(std::memory_order_relaxed));
}

#endif
