// The gateway's helpers: validation of the operands and reading of the
// settings. Each check that fails ends the call through mexErrMsgTxt.
#ifndef QUORVSUM_GATEWAY_H
#define QUORVSUM_GATEWAY_H

#include "gateway/mex_api.h"

// Whether operand is a real double 2-D array of 1-by-count or count-by-1.
bool check_operand(const mxArray *operand, int count);

// Asks for a full double input's data before anything asks for its
// dimensions (see check_operand.cpp).
void fetch_data_first(const mxArray *input);

// The int a setting's first double gives: truncated toward zero, or the
// most negative int for NaN and values beyond the int range.
int setting_to_int(double value);

// Setting number position (3 to 5) read from input, after checking that it
// has a first double to read.
int read_setting(const mxArray *input, int position);

// The checks that keep the pipeline inside its inputs and its int range;
// false after the error (for hosts whose error call returns).
bool check_operand_layout(const mxArray *a, const mxArray *b, int elem_count);
bool check_mant_length(int mant_length);

// Twice each must stay an int: results run to 2 * elem_count segments, and
// the raw sum's picture rows are 2 * mant_length wide.
enum { max_elem_count = 1073741823, max_mant_length = 1073741823 };

#endif
