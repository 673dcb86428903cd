// The operands of quorvpacked: a quorvin's storage, a double column
//     d = [segs(:); dims(:); numel(dims); elem_count; mant_length]
// with segs the prod(dims)-by-elem_count matrix of the array's numbers in
// storage order, one a row; or a real full double array, whose elements
// are one-segment numbers.
#ifndef QUORVSUM_PACKED_OPERAND_H
#define QUORVSUM_PACKED_OPERAND_H

#include <cstddef>

#include "gateway/shared/mex_api.h"
#include "ops/ops.h"

// The largest dimension of an array a quorvin's storage may describe: any
// host with 32-bit sizes can make its comparisons' logical array.
constexpr double max_dimension = 2147483647.0;

struct packed_operand {
  operand numbers;        // numbers.rows = prod(dims), numbers.cols = elem_count
  const double *dims;     // nd entries, at least two, of a quorvin's storage
  const mwSize *sizes;    // the same of a double, from its host
  std::size_t nd;
  int elem_count;         // 1 for a double
  bool is_double;
};

// The size of x in dimension k, 1 past its last (MATLAB's trailing 1s).
static inline double dimension(const packed_operand &x, std::size_t k) {
  if (k >= x.nd) return 1.0;
  return x.is_double ? static_cast<double>(x.sizes[k]) : x.dims[k];
}

// A quorvin's storage, checked in full: refused with "NAME is
// not a quorvin's storage" unless every header value is whole and in range
// and the column's length is what the header says. False after a refusal.
bool read_packed(const mxArray *input, const char *name, packed_operand *out);

// A real full double array: its elements as one-segment numbers of
// mant_length bits a segment, and its own size. False after a refusal.
bool read_double(const mxArray *input, const char *name, int mant_length, packed_operand *out);

#endif
