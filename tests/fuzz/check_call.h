// What every quorvsum call must satisfy, whatever its inputs.
#ifndef QUORVSUM_FUZZ_CHECK_CALL_H
#define QUORVSUM_FUZZ_CHECK_CALL_H

#include <string>
#include <vector>

#include "call_plan.h"

namespace fuzz {

// The bytes of every input's data, to prove the call wrote none of them.
std::vector<std::string> snapshot(const call_plan &c, const std::vector<mxArray *> &inputs);

// Empty when the record is an outcome the call may have: the documented
// outputs or a documented argument error, and nothing printed where the
// call is silent. Otherwise what is wrong.
std::string check_record(const call_plan &c, const host::call_record &r);

// Empty when two calls with the same inputs ended alike, to the bit.
std::string check_same(const host::call_record &first, const host::call_record &second);

}  // namespace fuzz

#endif
