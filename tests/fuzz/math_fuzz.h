// quorvmath's fuzz harness: each input is a call of one of its functions
// on rows drawn from its bytes (math_draw.cpp), every row checked against
// MPFR's same function (math_checks.cpp, tests/elementary/math_reference.h).
#ifndef QUORVSUM_FUZZ_MATH_FUZZ_H
#define QUORVSUM_FUZZ_MATH_FUZZ_H

#include <string>
#include <vector>

#include "elementary/elementary.h"
#include "ops_fuzz.h"

namespace fuzz {

// A call as drawn: the function, X (and Y for one of two, K for one of
// whole K), mant_length and elem_count; 'column' is passed when an operand
// is a column of many rows.
struct math_fuzz_call {
  const math_function *fn = nullptr;
  ops_operand x, y;
  std::vector<double> k;
  int mant_length = 22, elem_count = 1;
};

// The call of the function the bytes pick, with L*N beyond a few thousand
// bits and wide arguments only where large is set (large_allowed).
math_fuzz_call draw_math_call(byte_reader &in, bool large);

// Empty when the call gave what it must, else what is wrong: an
// M-by-elem_count double result (and frexp's M-by-1 exponents), every row
// in canonical form and MPFR's, no block left behind.
std::string check_math_call(const math_fuzz_call &c);

// A readable account of the call, for reproducing a finding.
std::string describe_math_call(const math_fuzz_call &c);

}  // namespace fuzz

#endif
