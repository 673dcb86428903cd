// Whole calls of the plug-in through the stand-in host.
#ifndef QUORVSUM_TESTS_GATEWAY_SUPPORT_H
#define QUORVSUM_TESTS_GATEWAY_SUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "../arith/arith_support.h"

struct call_outcome {
  bool failed = false;
  std::string error, printed;
  std::vector<vec> outputs;                     // real data of each slot
  std::vector<std::vector<std::size_t>> dims;   // dims of each slot
  std::size_t print_calls = 0;
  std::size_t blocks_kept = 0;  // host blocks still held after cleanup
};

// Calls entry with the inputs (which it takes and destroys), lets read see
// the record while its outputs live, destroys the outputs, and returns the
// host blocks the call left behind.
std::size_t call_once(host::entry_fn entry, int nlhs, const std::vector<mxArray *> &inputs,
                      const std::function<void(const host::call_record &)> &read);

// Calls quorvsum with the inputs (which it takes and destroys), copies the
// outputs out and destroys them too.
call_outcome quorvsum(int nlhs, const std::vector<mxArray *> &inputs);

mxArray *row(const vec &values);
mxArray *column(const vec &values);
mxArray *scalar(double value);

#endif
