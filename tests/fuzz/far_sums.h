// The far-segment kind of quorvsum's harness (far_sums.cpp).
#ifndef QUORVSUM_FUZZ_FAR_SUMS_H
#define QUORVSUM_FUZZ_FAR_SUMS_H

#include <string>

#include "call_plan.h"

namespace fuzz {

// Whether an input is of the far kind: its first byte is 0xf0 or above.
bool far_kind(const std::uint8_t *data, std::size_t size);

// Decodes the rest of a far input into a call of two operands of far
// segments, makes it and checks its output 1 against the stages and MPFR.
// Empty when right, else what is wrong and the call.
std::string check_far_sum(byte_reader &in);

}  // namespace fuzz

#endif
