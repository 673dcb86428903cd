// Reading quorvpacked's operands (packed_operand.h).
#include "gateway/packed/packed_operand.h"

#include <cmath>

#include "gateway/shared/arguments.h"
#include "gateway/shared/block_size.h"
#include "gateway/shared/limits.h"

namespace {

// Whether x is a whole number from lo to hi (false for NaN).
bool whole_in(double x, double lo, double hi) {
  return x >= lo && x <= hi && x == std::floor(x);
}

// prod(dims) saturated at SIZE_MAX, or false if a dimension is no size.
bool element_count(const double *dims, std::size_t nd, std::size_t *count) {
  std::size_t m = 1;
  for (std::size_t k = 0; k < nd; k++) {
    if (!whole_in(dims[k], 0, max_dimension)) return false;
    m = size_product(m, static_cast<std::size_t>(dims[k]));
  }
  *count = m;
  return true;
}

// The header at the end of a column of length n (at least 5), checked.
bool read_header(const double *d, std::size_t n, packed_operand *out) {
  const double L = d[n - 1], N = d[n - 2], nd = d[n - 3];
  if (!whole_in(L, 1, max_chunk_bits) || !whole_in(N, 1, std::floor(max_number_bits / L)) ||
      !whole_in(nd, 2, static_cast<double>(n - 3)))
    return false;
  out->nd = static_cast<std::size_t>(nd);
  out->elem_count = static_cast<int>(N);
  out->numbers.mant_length = static_cast<int>(L);
  out->dims = d + (n - 3 - out->nd);
  std::size_t m;
  if (!element_count(out->dims, out->nd, &m)) return false;
  out->numbers.rows = m;
  out->numbers.cols = static_cast<std::size_t>(out->elem_count);
  // Each term is below n, so the sum does not wrap once the product has not.
  const std::size_t segments = size_product(m, out->numbers.cols);
  return segments < n && segments + out->nd + 3 == n;
}

}  // namespace

bool read_packed(const mxArray *input, const char *name, packed_operand *out) {
  const input_view view = view_of(input);
  out->is_double = false;
  out->numbers.data = view.data;
  out->sizes = nullptr;
  if (view.is_double && !view.is_sparse && !mxIsComplex(input) &&
      mxGetNumberOfDimensions(input) == 2 &&
      mxGetN(input) == 1 && mxGetM(input) >= 5 && read_header(view.data, mxGetM(input), out))
    return true;
  return refuse_formatted("%s is not a quorvin's storage", name);
}

bool read_double(const mxArray *input, const char *name, int mant_length, packed_operand *out) {
  const input_view view = view_of(input);
  if (!view.is_double || view.is_sparse || mxIsComplex(input))
    return refuse_formatted("%s must be a real full double array", name);
  out->numbers = {view.data, mxGetM(input) * mxGetN(input), 1, mant_length};
  out->dims = nullptr;
  out->sizes = mxGetDimensions(input);
  out->nd = static_cast<std::size_t>(mxGetNumberOfDimensions(input));
  out->elem_count = 1;
  out->is_double = true;
  return true;
}
