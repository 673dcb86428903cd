// R = quorvadd(A, B, mant_length, elem_count), and quorvsub, quorvmul and
// quorvdiv the same way: a correctly rounded result a row; and
// R = quorvadd(A, mant_length, elem_count), the sum of A's rows.
#include "gateway/ops/ops_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"

namespace {

struct binary_function {
  binary_op op;
  const char *usage;
  operand_length length;
};

const binary_function functions[] = {
    {op_add,
     "Usage: R = quorvadd(A, B, mant_length, elem_count [, 'column']) or "
     "R = quorvadd(A, mant_length, elem_count [, 'column'])",
     any_length},
    {op_sub, "Usage: R = quorvsub(A, B, mant_length, elem_count [, 'column'])", any_length},
    {op_mul, "Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])", exact_length},
    {op_div, "Usage: R = quorvdiv(A, B, mant_length, elem_count [, 'column'])", exact_length},
};

void binary_function_call(const binary_function &f, int nlhs, mxArray *plhs[], int nrhs,
                          const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs != 4) return mexErrMsgTxt(f.usage);
  int mant_length, elem_count;
  operand a, b;
  std::size_t rows;
  if (!read_mant_length(prhs[2], "mant_length", &mant_length) ||
      !read_elem_count(prhs[3], mant_length, &elem_count) ||
      !read_operand(prhs[0], "A", columns, mant_length, f.length, &a) ||
      !read_operand(prhs[1], "B", columns, mant_length, f.length, &b) ||
      !result_row_count(a, b, &rows))
    return;
  // The output first: once the work has begun, no host call may end the call.
  const result_rows r = make_result(plhs, rows, mant_length, elem_count);
  if (binary_rows(f.op, a, b, r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}

// R = quorvadd(A, mant_length, elem_count): the sum of all of A's rows.
void total_call(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs != 3) return mexErrMsgTxt(functions[0].usage);
  int mant_length, elem_count;
  operand a;
  if (!read_exact_call(prhs, columns, &a, &mant_length, &elem_count)) return;
  // The output first: once the work has begun, no host call may end the call.
  const result_rows r = make_result(plhs, 1, mant_length, elem_count);
  if (total_rows(a, r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}

}  // namespace

void quorvadd_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  // Three inputs, or four with the option: one operand, whose rows it sums.
  const bool option = nrhs > 0 && take_column_option(&nrhs, prhs);
  if (nrhs == 3) return total_call(nlhs, plhs, nrhs + option, prhs);
  binary_function_call(functions[0], nlhs, plhs, nrhs + option, prhs);
}
void quorvsub_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  binary_function_call(functions[1], nlhs, plhs, nrhs, prhs);
}
void quorvmul_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  binary_function_call(functions[2], nlhs, plhs, nrhs, prhs);
}
void quorvdiv_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  binary_function_call(functions[3], nlhs, plhs, nrhs, prhs);
}
