// quorvsum's gateway: counts, settings and validation, then the pipeline
// with its banners and pictures, then the outputs.
#include "arith/sum.h"
#include "gateway/quorvsum_gateway.h"
#include "gateway/shared/block_size.h"
#include "trace/picture.h"

// Its spelling is kept: the output is byte-exact.
static const char usage_message[] =
    "Must be 2,3,4 or 5 argument. \n\t 1--> one ot the Quorvin array\n\t 2--> the other "
    "Quorvin array\n\t optional 3--> the numbers of the mantissa (degault is 22)\n\t optional "
    "4--> the number of the elemnets in the Quorvins. (default value is 5)\n\t optional 5--> "
    "display";

// Output 1 and its data, where the stages work.
struct output_one {
  mxArray *matrix;
  double *sum;
};

// Output 1, made as soon as raw addition knows the sum's length from the
// operands' zero tests and leading exponents: the stages work in its data, a
// block of the host's that the matrix takes over, so nothing is copied.
// The zeros the matrix was made with are released first, as nothing else
// would release them.
static double *output_storage(void *out, int len) {
  output_one *o = static_cast<output_one *>(out);
  o->matrix = mxCreateDoubleMatrix(1, len + 1, mxREAL);
  mxFree(mxGetPr(o->matrix));
  o->sum = static_cast<double *>(zeroed_block(static_cast<size_t>(len) + 1, sizeof(double)));
  mxSetPr(o->matrix, o->sum);
  return o->sum;
}

// A call that lists nothing: the stages alone, with the furthest kernels
// this processor runs (asked of it once a process).
static mxArray *silent_sum(const double *a, const double *b, int *result_len, int mant_length) {
  output_one out{};
  const silent_tracer t;
  const kernel_table &kernels = native_kernels();
  const int n = *result_len;
  *result_len = raw_add(t, a, b, n, mant_length, {output_storage, &out}, kernels);
  normalize(t, out.sum, *result_len, mant_length, kernels);
  mend_lost_sum(a, b, n, mant_length, out.sum, *result_len);
  return out.matrix;
}

// A listed call: the stages with their banners and pictures.
static mxArray *listed_sum(const double *a, const double *b, int *result_len, int mant_length,
                           int elem_count, int display) {
  output_one out{};
  const listed_tracer t{display};
  mexPrintf("first:\n");
  show_segments(t, a, elem_count, mant_length, mant_length);
  mexPrintf("second:\n");
  show_segments(t, b, elem_count, mant_length, mant_length);
  *result_len = raw_add(t, a, b, *result_len, mant_length, {output_storage, &out});
  mexPrintf("after raw addition:\n");
  show_segments(t, out.sum, *result_len, 2 * mant_length, mant_length);
  mexPrintf("normalizing:\n");
  normalize(t, out.sum, *result_len, mant_length);
  mend_lost_sum(a, b, elem_count, mant_length, out.sum, *result_len);
  mexPrintf("after normalization:\n");
  show_segments(t, out.sum, *result_len + 1, mant_length, mant_length);
  return out.matrix;
}

void quorvsum_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs < 0 || nlhs > 2) {
    mexErrMsgTxt("Two or one output argument required or none to just display");
    return;
  }
  if (nrhs < 2 || nrhs > 5) {
    mexErrMsgTxt(usage_message);
    return;
  }
  // The operands' length (elem_count) on the way in, the raw sum's once
  // raw_add has run; output 2 is one more, the result's length.
  int result_len = 5;
  int mant_length = 22, elem_count = 5, display = 0;
  if (nrhs >= 3) mant_length = read_setting(prhs[2], 3);
  if (nrhs >= 4) {
    elem_count = read_setting(prhs[3], 4);
    result_len = elem_count;
  }
  if (nrhs == 5) display = read_setting(prhs[4], 5);
  if (nlhs == 0) display = 4;
  operand_data data;
  if (!check_operands(prhs[0], prhs[1], elem_count, &data)) return;
  if (!check_mant_length(mant_length)) return;

  const double *a = data.a, *b = data.b;
  plhs[0] = lists_anything(display)
                ? listed_sum(a, b, &result_len, mant_length, elem_count, display)
                : silent_sum(a, b, &result_len, mant_length);
  if (nlhs == 2) plhs[1] = mxCreateDoubleScalar(result_len + 1);
}
