// R = quorvsqrt(A, mant_length, elem_count): the correctly rounded square
// root a row.
#include "gateway/ops/ops_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"

static const char usage[] = "Usage: R = quorvsqrt(A, mant_length, elem_count [, 'column'])";

void quorvsqrt_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(usage);
  int mant_length, elem_count;
  operand a;
  if (!read_exact_call(prhs, columns, &a, &mant_length, &elem_count)) return;
  // The output first: once the work has begun, no host call may end the call.
  const result_rows r = make_result(plhs, a.rows, mant_length, elem_count);
  if (sqrt_rows(a, r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}
