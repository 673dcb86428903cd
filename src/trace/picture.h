// The bit-row picture of a segment vector: one row of mantissa bits per
// segment, indented so that a bit's column is its place in the number.
#ifndef QUORVSUM_PICTURE_H
#define QUORVSUM_PICTURE_H

#include <stddef.h>

#include "arith/tracer.h"

// Prints the picture of count segments, rows row_bits wide, row i indented
// by indent_step * i (less where its exponent exceeds segment 0's). The
// mantissa and exponent lists come first where t lists them.
void show_segments(const listed_tracer &t, const double *values, int count, int row_bits,
                   int indent_step);

// count rows of row_bits bytes, each 0 or 1: the fraction bits of |m[i]|,
// starting e[0] - e[i] bytes in when that is positive.
unsigned char *bit_matrix(const double *mantissas, const int *exponents, int count,
                          int row_bits);

// Prints spaces blanks and the row_bits bytes from start as 0s and 1s, and
// a line end, each character through its own mexPrintf.
void print_bit_row(const unsigned char *bits, size_t start, long long spaces, int row_bits);

#endif
