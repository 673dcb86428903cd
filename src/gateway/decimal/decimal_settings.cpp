#include <cstdio>

#include "gateway/decimal/decimal_settings.h"
#include "gateway/shared/limits.h"
#include "gateway/shared/settings.h"

bool read_numbers(const mxArray *input, const char *message, numbers *out) {
  input_view view;
  if (!is_full_real(input, &view) || mxGetNumberOfDimensions(input) != 2) return refuse(message);
  const size_t rows = mxGetM(input), columns = mxGetN(input);
  if (rows == 1 || columns == 1) {
    // Any vector is one number, and an empty one is none.
    if (rows * columns == 0) return refuse(message);
    *out = numbers{view.data, 1, rows * columns, false};
    return true;
  }
  // Rows without segments hold no number; no rows are simply none.
  if (columns == 0) return refuse(message);
  *out = numbers{view.data, rows, columns, true};
  return true;
}

const char *elem_count_note() {
  static char note[48];
  static const int written = std::snprintf(note, sizeof note, " (mant_length*elem_count at most %d)",
                                           static_cast<int>(max_number_bits));
  (void)written;
  return note;
}
