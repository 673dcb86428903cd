#include "gateway/block_size.h"
#include "gateway/gateway.h"

// Octave (7.3) makes the data of a range or of a complex array only at the
// first mxGetPr, and loses the dimensions it handed out before then: 16
// bytes a call. Asked for first, the data costs nothing in any host.
void fetch_data_first(const mxArray *input) {
  if (mxIsDouble(input) && !mxIsSparse(input)) (void)mxGetPr(input);
}

bool check_operand(const mxArray *operand, int count) {
  fetch_data_first(operand);
  if (mxGetNumberOfDimensions(operand) != 2) return false;
  if (!mxIsDouble(operand) || mxIsComplex(operand)) return false;
  if (count < 0) return false;
  const size_t rows = mxGetM(operand), columns = mxGetN(operand);
  const size_t n = static_cast<size_t>(count);
  return (rows == n && columns == 1) || (rows == 1 && columns == n);
}

// Operand a must hold its segments densely, and b at least elem_count of
// them, all read as doubles; b's shape is free and it is not read when there
// are no segments.
bool check_operand_layout(const mxArray *a, const mxArray *b, int elem_count) {
  if (mxIsSparse(a)) {
    mexErrMsgTxt("Input[0] must be a full array, not a sparse one");
    return false;
  }
  if (elem_count > max_elem_count) {
    mexErrMsgTxt("Input[3] (elem_count) must be at most 1073741823");
    return false;
  }
  if (elem_count > 0) fetch_data_first(b);
  if (elem_count > 0 &&
             (!mxIsDouble(b) || mxIsSparse(b) ||
              size_product(mxGetM(b), mxGetN(b)) < static_cast<size_t>(elem_count))) {
    mexErrMsgTxt("Input[1] must be a full double array of at least elem_count elements");
    return false;
  }
  return true;
}
