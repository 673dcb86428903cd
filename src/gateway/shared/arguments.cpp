#include "gateway/shared/arguments.h"

#include <cstdarg>
#include <cstdio>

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

bool refuse_formatted(const char *format, ...) {
  // Room for the longest message: str2quorv's quote of 40 characters of
  // up to 4 bytes each, with its frame.
  static char message[256];
  va_list values;
  va_start(values, format);
  std::vsnprintf(message, sizeof message, format, values);
  va_end(values);
  return refuse(message);
}
