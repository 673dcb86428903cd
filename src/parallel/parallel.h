// Rows of a call split over the processor's cores.
#ifndef QUORVSUM_PARALLEL_H
#define QUORVSUM_PARALLEL_H
#include <cstddef>
// A share of the work: rows [first, last) of ctx's job. It runs on a
// worker thread or on the caller, never calls the host, and reports its
// own failures through ctx.
typedef void (*row_job)(void *ctx, std::size_t first, std::size_t last);
// Runs job over [0, count) in disjoint ranges, at least min_rows rows a
// thread, on up to parallel_threads() threads, the caller one of them;
// returns once every range has ended. Serial where threads are not
// worth it or cannot be started.
void parallel_rows(std::size_t count, std::size_t min_rows, row_job job, void *ctx);
// The threads parallel_rows uses at most: the cores this process may run on.
unsigned parallel_threads();
#endif
