#include "arith_job.h"

#include "arith/sum.h"
#include "operands.h"

namespace bench {

// The raw sum's storage: a block of the host's, as the gateway's output.
static double *sum_room(void *context, int len) {
  arith_job *job = static_cast<arith_job *>(context);
  job->sum = static_cast<double *>(mxCalloc(static_cast<size_t>(len) + 1, sizeof(double)));
  return job->sum;
}

void add_once(void *context) {
  arith_job *job = static_cast<arith_job *>(context);
  const silent_tracer t;
  const int len = raw_add(t, job->a, job->b, job->count, mant_length, {sum_room, job}, *job->kernels);
  normalize(t, job->sum, len, mant_length, *job->kernels);
  job->first = job->sum[0];
}

}  // namespace bench
