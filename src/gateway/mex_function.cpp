// The entry: counts, settings and validation, then the pipeline with its
// banners and pictures, then the outputs.
#include "arith/quorvin.h"
#include "gateway/gateway.h"
#include "trace/picture.h"

static const char usage_message[] =
    "Must be 2,3,4 or 5 argument. \n\t 1--> one ot the Quorvin array\n\t 2--> the other "
    "Quorvin array\n\t optional 3--> the numbers of the mantissa (degault is 22)\n\t optional "
    "4--> the number of the elemnets in the Quorvins. (default value is 5)\n\t optional 5--> "
    "display";

// Output 1 takes the block the listed stages worked in as its data; the
// zeros it was made with are released first, as nothing else would release
// them.
static mxArray *result_matrix(double *sum, int columns) {
  mxArray *out = mxCreateDoubleMatrix(1, columns, mxREAL);
  mxFree(mxGetPr(out));
  mxSetPr(out, sum);
  return out;
}

// Output 1, made as soon as raw addition knows the sum's length from the
// operands' zero tests and leading exponents: its data is where the stages
// work.
static double *output_storage(void *out, int len) {
  mxArray *matrix = mxCreateDoubleMatrix(1, len + 1, mxREAL);
  *static_cast<mxArray **>(out) = matrix;
  return mxGetPr(matrix);
}

// A call that lists nothing works in output 1's own data.
static mxArray *silent_sum(const double *a, const double *b, int *result_len, int mant_length) {
  mxArray *out = nullptr;
  const vector_path path = native_path();
  double *sum = raw_add(a, b, result_len, mant_length, 0, {output_storage, &out}, path);
  normalize(sum, *result_len, mant_length, 0, path);
  return out;
}

// A listed call: the stages with their banners and pictures, in the block
// raw addition allocates, which becomes output 1's data.
static mxArray *listed_sum(const double *a, const double *b, int *result_len, int mant_length,
                           int elem_count, int display) {
  mexPrintf("first:\n");
  show_segments(a, elem_count, mant_length, mant_length, display);
  mexPrintf("second:\n");
  show_segments(b, elem_count, mant_length, mant_length, display);
  double *raw = raw_add(a, b, result_len, mant_length, display);
  mexPrintf("after raw addition:\n");
  show_segments(raw, *result_len, 2 * mant_length, mant_length, display);
  mexPrintf("normalizing:\n");
  normalize(raw, *result_len, mant_length, display);
  mexPrintf("after normalization:\n");
  show_segments(raw, *result_len + 1, mant_length, mant_length, display);
  return result_matrix(raw, *result_len + 1);
}

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nlhs < 0 || nlhs > 2) {
    mexErrMsgTxt("Two or one output argument required or none to just display");
    return;
  }
  if (nrhs < 2 || nrhs > 5) {
    mexErrMsgTxt(usage_message);
    return;
  }
  // The count cell: the segments of the raw sum once raw_add has run. A
  // local int serves as well as a block of the host's, and costs no call.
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
  plhs[0] = display > 0 ? listed_sum(a, b, &result_len, mant_length, elem_count, display)
                        : silent_sum(a, b, &result_len, mant_length);
  if (nlhs == 2) plhs[1] = mxCreateDoubleScalar(result_len + 1);
}
