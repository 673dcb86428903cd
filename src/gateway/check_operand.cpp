#include "gateway/block_size.h"
#include "gateway/gateway.h"

// Octave (7.3) makes the data of a range or of a complex array only at the
// first mxGetPr, and loses the dimensions it handed out before then: 16
// bytes a call. Asked for first, the data costs nothing in any host.
input_view view_of(const mxArray *input) {
  input_view v{mxIsDouble(input), mxIsSparse(input), nullptr};
  if (v.is_double && !v.is_sparse) v.data = mxGetPr(input);
  return v;
}

bool refuse(const char *message) {
  mexErrMsgTxt(message);
  return false;  // not reached where the error ends the call
}

// Whether a is a real double 2-D array of 1-by-count or count-by-1.
static bool is_quorvin(const mxArray *a, const input_view &view, int count) {
  if (mxGetNumberOfDimensions(a) != 2) return false;
  if (!view.is_double || mxIsComplex(a)) return false;
  if (count < 0) return false;
  const size_t rows = mxGetM(a), columns = mxGetN(a);
  const size_t n = static_cast<size_t>(count);
  return (rows == n && columns == 1) || (rows == 1 && columns == n);
}

// Operand a must hold its segments densely, and b at least elem_count of
// them, all read as doubles; b's shape is free and it is not read when there
// are no segments.
bool check_operands(const mxArray *a, const mxArray *b, int elem_count, operand_data *data) {
  const input_view va = view_of(a);
  if (!is_quorvin(a, va, elem_count)) return refuse("Input[0] must be a Quorvin format number");
  if (va.is_sparse) return refuse("Input[0] must be a full array, not a sparse one");
  if (elem_count > max_elem_count) return refuse("Input[3] (elem_count) must be at most 1073741823");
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
