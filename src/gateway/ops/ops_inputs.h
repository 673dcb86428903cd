// Inputs of the arithmetic functions. Each reader that refuses its input
// ends the call through mexErrMsgTxt, and returns false then, for hosts
// whose error call returns.
#ifndef QUORVSUM_OPS_INPUTS_H
#define QUORVSUM_OPS_INPUTS_H

#include "gateway/shared/mex_api.h"
#include "ops/ops.h"

// How long an operand may be: any length a sum or a rounding reads in its
// leading terms, or, where its exact value is formed in full (products,
// quotients, roots), mant_length * columns at most max_number_bits.
enum operand_length { any_length, exact_length };

// The trailing 'column' option, which reads a column vector as one-segment
// numbers: whether the last of the nrhs inputs is it, taking it off *nrhs.
bool take_column_option(int *nrhs, const mxArray *prhs[]);

// Operand NAME: a full real double matrix, a number a row. A column of
// more than one element is refused unless columns says it holds
// one-segment numbers, since quorvsum reads every vector as one number.
bool read_operand(const mxArray *input, const char *name, bool columns, std::int64_t mant_length,
                  operand_length length, operand *out);

// The rows of a result of a and b: equal, or one of them a single row;
// the refusal names them a_name and b_name.
bool result_row_count(const operand &a, const operand &b, std::size_t *rows,
                      const char *a_name = "A", const char *b_name = "B");

// mant_length (1 to 53), and elem_count for it.
bool read_mant_length(const mxArray *input, const char *name, int *mant_length);
bool read_elem_count(const mxArray *input, int mant_length, int *elem_count);

// The inputs (A, mant_length, elem_count) of a call on one operand whose
// exact value is formed in full: a root, or the sum of all rows.
bool read_exact_call(const mxArray *prhs[], bool columns, operand *a, int *mant_length,
                     int *elem_count);

// A rows-by-elem_count result, zeros, as output 1, and where it goes.
result_rows make_result(mxArray *plhs[], std::size_t rows, int mant_length, int elem_count);

#endif
