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

// Output 1 takes the normalizer's buffer as its data; the zeros it was made
// with are released first, as nothing else would release them.
static mxArray *result_matrix(double *sum, int columns) {
  mxArray *out = mxCreateDoubleMatrix(1, columns, mxREAL);
  mxFree(mxGetPr(out));
  mxSetPr(out, sum);
  return out;
}

// Runs the stages on operands a and b, returning the normalized sum; its
// length is *result_len + 1.
static double *run_pipeline(const double *a, const double *b, int *result_len,
                            int mant_length, int elem_count, int display) {
  if (display >= 1) {
    mexPrintf("first:\n");
    show_segments(a, elem_count, mant_length, mant_length, display);
    mexPrintf("second:\n");
    show_segments(b, elem_count, mant_length, mant_length, display);
  }
  double *raw = raw_add(a, b, result_len, mant_length, display);
  if (display >= 1) {
    mexPrintf("after raw addition:\n");
    show_segments(raw, *result_len, 2 * mant_length, mant_length, display);
    mexPrintf("normalizing:\n");
  }
  double *sum = normalize(raw, *result_len, mant_length, display);
  // A silent call normalizes in place, and the raw sum's block is the result.
  if (sum != raw) mxFree(raw);  // not left to the host: see show_segments
  if (display >= 1) {
    mexPrintf("after normalization:\n");
    show_segments(sum, *result_len + 1, mant_length, mant_length, display);
  }
  return sum;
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
  if (!check_operand(prhs[0], elem_count)) {
    mexErrMsgTxt("Input[0] must be a Quorvin format number");
    return;
  }
  if (!check_operand_layout(prhs[0], prhs[1], elem_count)) return;
  if (!check_mant_length(mant_length)) return;

  double *sum = run_pipeline(mxGetPr(prhs[0]), mxGetPr(prhs[1]), &result_len, mant_length,
                             elem_count, display);
  plhs[0] = result_matrix(sum, result_len + 1);
  if (nlhs == 2) plhs[1] = mxCreateDoubleScalar(result_len + 1);
}
