// C = quorvcmp(A, B, mant_length): the exact sign of A - B a row, NaN
// where either is NaN.
#include "gateway/ops/ops_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"

// Settings and operands are read and checked before the rows-by-1 output is made, so a refused
// call leaves plhs unset; compare_rows then writes its answers straight into that output's data.
static const char usage[] = "Usage: C = quorvcmp(A, B, mant_length [, 'column'])";

void quorvcmp_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(usage);
  int mant_length;
  operand a, b;
  std::size_t rows;
  // mant_length is read first because each operand is read with it; result_row_count comes last
  // because it needs both operands' row counts.
  if (!read_mant_length(prhs[2], "mant_length", &mant_length) ||
      !read_operand(prhs[0], "A", columns, mant_length, any_length, &a) ||
      !read_operand(prhs[1], "B", columns, mant_length, any_length, &b) ||
      !result_row_count(a, b, &rows))
    return;
  plhs[0] = mxCreateDoubleMatrix(static_cast<mwSize>(rows), 1, mxREAL);
  if (compare_rows(a, b, mxGetPr(plhs[0]), rows) == out_of_memory)
    mexErrMsgTxt(out_of_memory_message);
}
