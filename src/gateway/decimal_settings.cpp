/*
 * Turns host arrays into a plain int or a data pointer with its length; both readers first apply
 * the same type and storage test, and set their outputs only after the last check has passed.
 */
#include <cmath>

#include "gateway/block_size.h"
#include "gateway/decimal_settings.h"
#include "gateway/gateway.h"

// A full real double array, its data asked for before its dimensions.
static bool is_full_real(const mxArray *input, input_view *view) {
  *view = view_of(input);
  return view->is_double && !view->is_sparse && !mxIsComplex(input);
}

bool read_whole(const mxArray *input, double lo, double hi, const char *message, int *value) {
  input_view view;
  if (!is_full_real(input, &view) || size_product(mxGetM(input), mxGetN(input)) == 0)
    return refuse(message);
  const double x = view.data[0];
  // Written as a negated range test so that NaN, which fails every comparison, is refused before
  // the cast to int.
  if (!(x >= lo && x <= hi) || x != std::floor(x)) return refuse(message);
  *value = static_cast<int>(x);
  return true;
}

bool read_vector(const mxArray *input, const char *message, const double **data, size_t *n) {
  input_view view;
  if (!is_full_real(input, &view) || mxGetNumberOfDimensions(input) != 2) return refuse(message);
  const size_t rows = mxGetM(input), columns = mxGetN(input);
  // A 1-by-1 array passes with n = 1, while 2-by-3 is refused.
  if (rows == 0 || columns == 0 || (rows != 1 && columns != 1)) return refuse(message);
  *data = view.data;
  *n = rows * columns;
  return true;
}
