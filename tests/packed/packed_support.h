// Whole calls of quorvpacked through the stand-in host, and the storage
// columns it takes.
#ifndef QUORVSUM_TESTS_PACKED_SUPPORT_H
#define QUORVSUM_TESTS_PACKED_SUPPORT_H

#include <cstddef>
#include <string>
#include <vector>

#include "../decimal/random_quorvin.h"
#include "../ops/ops_support.h"

using dims_of_array = std::vector<double>;

// A quorvin's storage: segs holds prod(dims) rows of elem_count segments
// in storage order, row i's segment k at segs[i + k * rows].
vec packed_column(const vec &segs, const dims_of_array &dims, int mant_length, int elem_count);
mxArray *packed(const vec &segs, const dims_of_array &dims, int mant_length, int elem_count);

// A rows-by-cols double matrix of the values in storage order.
mxArray *matrix_from(const vec &segs, std::size_t rows, std::size_t cols);

// An operand: a quorvin's storage of the segs, or, if is_double, the
// double array of dims holding them.
mxArray *operand_input(const vec &segs, const dims_of_array &dims, bool is_double,
                       int mant_length, int elem_count);
// The inputs of OP on a and b, with the form that names the double one.
std::vector<mxArray *> binary_inputs(const char *op, mxArray *a, bool a_double, mxArray *b,
                                     bool b_double);

// Output 1 of a call, its class and values (a logical's as 0 and 1).
struct packed_outcome {
  bool failed = false;
  std::string error;
  bool logical = false;
  vec values;
  std::vector<std::size_t> dims;
  std::size_t blocks_kept = 0;
};
packed_outcome call_packed(int nlhs, const std::vector<mxArray *> &inputs);

// The segments and the header of a storage column.
struct unpacked {
  vec segs;
  dims_of_array dims;
  int mant_length = 0, elem_count = 0;
};
unpacked unpack(const vec &d);

// rows-by-cols matrices of numbers drawn by any_row, each row exactly
// elem_count segments (cut or padded with +0): a storage column's segs.
vec random_segs(random_source &g, std::size_t rows, int mant_length, int elem_count);

#endif
