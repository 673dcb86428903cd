// quorvsum's own checks: validation of the operands and reading of the
// settings. Each check that fails ends the call through mexErrMsgTxt.
#ifndef QUORVSUM_GATEWAY_H
#define QUORVSUM_GATEWAY_H

#include "gateway/shared/arguments.h"
#include "gateway/shared/limits.h"

// quorvsum's gateway: the whole call, from the input checks to the
// outputs (mexFunction hands it every call).
void quorvsum_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

// quorvstages' gateway: quorvsum's silent sum on the same checks, its
// stages (the operands, the raw sum, the result) as the outputs.
void quorvstages_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

// The int a setting's first double gives: truncated toward zero, or the
// most negative int for NaN and values beyond the int range.
int setting_to_int(double value);

// Every check below ends the call through mexErrMsgTxt when its input
// fails, and returns false then, for hosts whose error call returns.

// Setting number position (3 to 5) read from input, after checking that it
// has a first double to read.
int read_setting(const mxArray *input, int position);

// The operands' segments, once they pass: a's, and b's (null when there are
// no segments, as b is then not read).
struct operand_data {
  const double *a, *b;
};

// The checks that keep the pipeline inside its operands and its int range,
// in the order the errors are reported: a a real double vector of
// elem_count segments, full, elem_count in range, b a full double array of
// at least elem_count elements.
bool check_operands(const mxArray *a, const mxArray *b, int elem_count, operand_data *data);
bool check_mant_length(int mant_length);

#endif
