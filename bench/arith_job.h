// The arithmetic of one call as a host::run body: raw_add then normalize at
// display 0. Compiled into the suite and into the recording plug-in, each
// binding to its own copy of the plug-in's code.
#ifndef QUORVSUM_BENCH_ARITH_JOB_H
#define QUORVSUM_BENCH_ARITH_JOB_H

#include "arith/vector_path.h"

namespace bench {

struct arith_job {
  const double *a, *b;
  int count;
  double *sum = nullptr;  // the raw sum, then the normal form, in the host's block
  double first;  // segment 0 of the sum, kept so the work is not dropped
  const kernel_table *kernels = &native_kernels();
};

void add_once(void *job);

}  // namespace bench

#endif
