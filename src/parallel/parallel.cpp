// The serial form of parallel_rows: every row on the caller.
#include "parallel/parallel.h"

void parallel_rows(std::size_t count, std::size_t, row_job job, void *ctx) {
  if (count > 0) job(ctx, 0, count);
}

unsigned parallel_threads() { return 1; }
