// MPFR as the reference of the arithmetic functions: each operand's exact
// value, the operation at precision mant_length * elem_count rounded to
// nearest, and the result cut as str2quorv cuts it.
#ifndef QUORVSUM_TESTS_OPS_REFERENCE_H
#define QUORVSUM_TESTS_OPS_REFERENCE_H

#include "../decimal/mpfr_reference.h"

enum class ref_op { round, add, sub, mul, div, sqrt, cmp };

// The function's name, as its messages and the tests' traces give it.
const char *op_name(ref_op op);

// The function's body (ops_gateway.h).
host::entry_fn entry_of(ref_op op);

// Whether op takes two operands (all but round and sqrt).
bool binary(ref_op op);

// What a row of segments stands for: NaN or an infinity by IEEE addition
// of its segments, else its exact value (+0 for zero, which has no sign).
void operand_value(const vec &q, long long mant_length, big_float &out);

// The result row of op on the rows a and b (b unused by round and sqrt),
// read at mant_length_in (round only; the others read at mant_length)
// and written as elem_count segments of mant_length bits.
vec expected_result(ref_op op, const vec &a, const vec &b, long long mant_length_in, int mant_length,
                    int elem_count);

// quorvcmp's value for the rows: -1, 0, 1, or NaN where either is NaN.
double expected_compare(const vec &a, const vec &b, long long mant_length);

// The exact value of x cut into segments of mant_length bits, as many as
// it takes (x finite, its bits above 2^(mant_length - 1074)).
vec exact_segments(const big_float &x, int mant_length);

#endif
