#include "gateway/quorvsum_gateway.h"
#include "gateway/shared/block_size.h"

// Whether a is a real double 2-D array of 1-by-count or count-by-1.
static bool is_quorvin(const mxArray *a, const input_view &view, int count) {
  if (mxGetNumberOfDimensions(a) != 2) return false;
  if (!view.is_double || mxIsComplex(a)) return false;
  if (count < 0) return false;
  const size_t rows = mxGetM(a), columns = mxGetN(a);
  const size_t n = static_cast<size_t>(count);
  return (rows == n && columns == 1) || (rows == 1 && columns == n);
}

// The refusal of an elem_count above max_elem_count.
static bool refuse_elem_count() {
  return refuse_formatted("Input[3] (elem_count) must be at most %d",
                          static_cast<int>(max_elem_count));
}

// Operand a must hold its segments densely, and b at least elem_count of
// them, all read as doubles; b's shape is free and it is not read when there
// are no segments.
bool check_operands(const mxArray *a, const mxArray *b, int elem_count, operand_data *data) {
  const input_view va = view_of(a);
  if (!is_quorvin(a, va, elem_count)) return refuse("Input[0] must be a Quorvin format number");
  if (va.is_sparse) return refuse("Input[0] must be a full array, not a sparse one");
  if (elem_count > max_elem_count) return refuse_elem_count();
  data->a = va.data;
  data->b = nullptr;
  if (elem_count == 0) return true;
  const input_view vb = view_of(b);
  if (!vb.is_double || vb.is_sparse ||
      size_product(mxGetM(b), mxGetN(b)) < static_cast<size_t>(elem_count))
    return refuse("Input[1] must be a full double array of at least elem_count elements");
  data->b = vb.data;
  return true;
}
