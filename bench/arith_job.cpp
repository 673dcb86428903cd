#include "arith_job.h"

#include "arith/quorvin.h"
#include "operands.h"

namespace bench {

void add_once(void *context) {
  arith_job *job = static_cast<arith_job *>(context);
  int len = job->count;
  double *raw = raw_add(job->a, job->b, &len, mant_length, 0, {}, job->path);
  normalize(raw, len, mant_length, 0, job->path);
  job->first = raw[0];
}

}  // namespace bench
