// R = quorvround(Q, mant_length, elem_count) or
// R = quorvround(Q, mant_length_in, mant_length_out, elem_count): each row
// rounded to its nearest form, read at one mant_length and written at
// another where asked.
#include "gateway/ops/ops_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/limits.h"
#include "gateway/shared/settings.h"

static const char round_usage[] =
    "Usage: R = quorvround(Q, mant_length, elem_count [, 'column']) or "
    "R = quorvround(Q, mant_length_in, mant_length_out, elem_count [, 'column'])";

void quorvround_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs < 3 || nrhs > 4) return mexErrMsgTxt(round_usage);
  int mant_length_in, mant_length, elem_count;
  operand q;
  if (nrhs == 4) {
    if (!read_count(prhs[1], "mant_length_in", max_mant_length, "", &mant_length_in) ||
        !read_mant_length(prhs[2], "mant_length_out", &mant_length))
      return;
  } else if (!read_mant_length(prhs[1], "mant_length", &mant_length)) {
    return;
  } else {
    mant_length_in = mant_length;
  }
  if (!read_elem_count(prhs[nrhs - 1], mant_length, &elem_count) ||
      !read_operand(prhs[0], "Q", columns, mant_length_in, any_length, &q))
    return;
  // The output first: once the work has begun, no host call may end the call.
  const result_rows r = make_result(plhs, q.rows, mant_length, elem_count);
  if (round_rows(q, r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}
