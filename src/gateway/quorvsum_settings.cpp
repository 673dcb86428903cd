#include <climits>

#include "gateway/quorvsum_gateway.h"
#include "gateway/shared/block_size.h"

int setting_to_int(double value) {
  // Compared as doubles first: converting a double outside the int range is
  // undefined, and NaN fails both tests.
  if (value > INT_MIN - 1.0 && value < INT_MAX + 1.0) return static_cast<int>(value);
  return INT_MIN;
}

int read_setting(const mxArray *input, int position) {
  static const char *const refusals[] = {
      "Input[2] (mant_length) must be a non-empty full double array",
      "Input[3] (elem_count) must be a non-empty full double array",
      "Input[4] (display) must be a non-empty full double array",
  };
  const input_view v = view_of(input);
  if (!v.is_double || v.is_sparse || size_product(mxGetM(input), mxGetN(input)) == 0) {
    mexErrMsgTxt(refusals[position - 3]);
    return 0;  // not reached: the error ends the call
  }
  return setting_to_int(v.data[0]);
}

bool check_mant_length(int mant_length) {
  // Rows of the raw sum's picture are twice mant_length wide.
  if (mant_length >= 1 && mant_length <= max_mant_length) return true;
  return refuse_formatted("Input[2] (mant_length) must be a whole number from 1 to %d",
                          static_cast<int>(max_mant_length));
}
