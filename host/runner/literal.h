// MATLAB-style literals, as the runner takes its inputs on the command line:
//
//   22  -3.5  1e-5  Inf  -Inf  NaN  -0     scalars (NaN has MATLAB's bits,
//                                           fff8000000000000)
//   0x1p-22  -0x1.8p+1                      hex floats (the p exponent is
//                                           required)
//   hex2num('fff8000000000000')             exact bits, right-padded with 0
//   [1.5 0.25 0]  [1, 2; 3, 4]  [1;2;3]  [] matrices; an element is a real
//   [0 1:3 5]  [[1 2] 3]  [1:0]             double scalar or row
//   'text'                                  char row (bytes taken as codes)
//   {'0.1', '1e-30'}  {'a'; 'b'}  {}  {X}   cell arrays: each element any
//                                           literal, rows as in [...]
//   cell(M, N, ...)                         a cell of [] elements
//   single(X) double(X) int8(X) ... uint64(X) logical(X)
//   complex(RE, IM)  sparse(X)  zeros(M, N, ...)  ones(M, N, ...)
//   1:5  5:-1:1  0:0.25:1  -1:0x1p-2:1      ranges A:B and A:S:B of real
//                                           double scalars, 1-by-N
//                                           (1-by-0 when empty)
//   -X  +X                                  the sign of any real value
//   S*X  X*S  X/S                           a real double array by a real
//                                           double scalar
//   NAME(X, ...)                            a call of a function the caller
//                                           names (see function_calls)
//
// Precedence is MATLAB's: a sign (with no blank after it) binds tightest,
// then * and / from left to right, then ':'. In brackets, blanks before
// * / or : go on with an element, and blanks before anything else end it.
//
// Conversions follow MATLAB: integers round half away from zero, saturate
// and take NaN to 0; logical takes nonzero to 1 and refuses NaN. -X and +X
// of char or logical are double; -X of an integer saturates.
//
// Each element of S*X, X*S and X/S is one IEEE double operation, as in
// MATLAB and Octave; a matrix product or division is refused, and so is an
// operation on two NaNs (either NaN's bits may come out). A range is taken
// only where both compute the same bits: every K*S and A + K*S exact, B
// either an element or clear of their tolerance, no -0 endpoint among the
// elements, finite operands, a finite sum of the first and last elements
// and at most 2^24 elements;
// others are refused with a message that says why.
#ifndef QUORVSUM_LITERAL_H
#define QUORVSUM_LITERAL_H

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host.h"

namespace tools {

struct literal_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct array_deleter {
  void operator()(mxArray *array) const { host::destroy_array(array); }
};
using array_ptr = std::unique_ptr<mxArray, array_deleter>;

// A new host array holding the literal's value. Throws literal_error for
// text that is not a literal of the forms above.
array_ptr parse_literal(const std::string &text);

// The functions a literal may call beyond the fixed ones, and how: call
// gets the arguments, each a literal made into an array, left to right
// after every one is read, and returns the call's one output.
struct function_calls {
  std::vector<std::string> names;
  std::function<array_ptr(const std::string &name,
                          const std::vector<const mxArray *> &args)>
      call;
};

// As above, with calls of those functions among the forms: the output of a
// call is a value like any other, so str2quorv('0.1', 22, 5) can be an
// argument of another call. An output must be a full array or a cell of
// them; its elements are held as doubles (as every literal's are) on their
// way into the result. What call throws passes through unchanged.
array_ptr parse_literal(const std::string &text, const function_calls &calls);

}  // namespace tools

#endif
