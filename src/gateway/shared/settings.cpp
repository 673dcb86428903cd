// The settings every function but quorvsum reads (settings.h).
#include "gateway/shared/settings.h"

#include <cmath>

#include "gateway/shared/block_size.h"

bool is_full_real(const mxArray *input, input_view *view) {
  *view = view_of(input);
  return view->is_double && !view->is_sparse && !mxIsComplex(input);
}

// The refusal of a setting outside 1 to most.
static bool refuse_count(const char *name, int most, const char *note) {
  return refuse_formatted("%s must be a whole number from 1 to %d%s", name, most, note);
}

bool read_count(const mxArray *input, const char *name, int most, const char *note, int *value) {
  input_view view;
  // A failed type check skips the size test, and an empty array is refused here, before data[0] is
  // read.
  if (!is_full_real(input, &view) || size_product(mxGetM(input), mxGetN(input)) == 0)
    return refuse_count(name, most, note);
  const double x = view.data[0];
  // The range is negated so that NaN, which fails both comparisons, is refused too. It also keeps
  // the cast to int in range; 2.5 passes it but differs from its floor, 2.
  if (!(x >= 1 && x <= most) || x != std::floor(x)) return refuse_count(name, most, note);
  *value = static_cast<int>(x);
  return true;
}
