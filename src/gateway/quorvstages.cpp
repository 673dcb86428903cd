// quorvstages' gateway: quorvsum's silent sum, with the stages it passes
// through kept as outputs: the operands as the sum reads them, the raw sum
// before normalization, and the result, bit for bit quorvsum's output 1.
#include <cstring>

#include "arith/sum.h"
#include "gateway/quorvsum_gateway.h"
#include "gateway/shared/block_size.h"

static const char stages_usage[] =
    "Usage: [A, B, RAW, R] = quorvstages(a, b [, mant_length [, elem_count]])";

// A 1-by-count row holding a copy of count doubles.
static mxArray *row_copy(const double *values, int count) {
  mxArray *r = mxCreateDoubleMatrix(1, count, mxREAL);
  if (count > 0) std::memcpy(mxGetPr(r), values, static_cast<size_t>(count) * sizeof(double));
  return r;
}

// The sum's storage, a block of its own, made once raw addition knows the
// raw sum's length: the result's data when it is asked for, given back
// otherwise.
static double *sum_storage_block(void *out, int len) {
  double **sum = static_cast<double **>(out);
  *sum = static_cast<double *>(zeroed_block(static_cast<size_t>(len) + 1, sizeof(double)));
  return *sum;
}

// A 1-by-(len + 1) matrix that takes over the block sum; the zeros it was
// made with are released first, as nothing else would release them.
static mxArray *result_of(double *sum, int len) {
  mxArray *r = mxCreateDoubleMatrix(1, len + 1, mxREAL);
  mxFree(mxGetPr(r));
  mxSetPr(r, sum);
  return r;
}

// quorvsum's silent sum of a and b (n segments each), with the stages kept
// in the first outputs of plhs that count asks for: A, B, RAW (copied
// before normalization rewrites it), R.
static void sum_stages(const double *a, const double *b, int n, int mant_length,
                       mxArray *plhs[], int count) {
  if (count >= 1) plhs[0] = row_copy(a, n);
  if (count >= 2) plhs[1] = row_copy(b, n);
  double *sum = nullptr;
  const silent_tracer t;
  const kernel_table &kernels = native_kernels();
  const int len = raw_add(t, a, b, n, mant_length, {sum_storage_block, &sum}, kernels);
  if (count >= 3) plhs[2] = row_copy(sum, len);
  if (count < 4) {
    mxFree(sum);
    return;
  }
  normalize(t, sum, len, mant_length, kernels);
  mend_lost_sum(a, b, n, mant_length, sum, len);
  plhs[3] = result_of(sum, len);
}

void quorvstages_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs > 4 || nrhs < 2 || nrhs > 4) {
    mexErrMsgTxt(stages_usage);
    return;
  }
  int mant_length = 22, elem_count = 5;
  if (nrhs >= 3) mant_length = read_setting(prhs[2], 3);
  if (nrhs >= 4) elem_count = read_setting(prhs[3], 4);
  operand_data data;
  if (!check_operands(prhs[0], prhs[1], elem_count, &data)) return;
  if (!check_mant_length(mant_length)) return;
  // With no outputs asked for, A still goes to the host's slot for ans.
  sum_stages(data.a, data.b, elem_count, mant_length, plhs, nlhs < 1 ? 1 : nlhs);
}
