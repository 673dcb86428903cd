/*
 * Runs mexFunction as one host call and flattens its outputs into vectors, taking ownership of the
 * inputs: each is destroyed after the call, so none may be passed twice or used again.
 */
#include "gateway_support.h"

#include "gateway/mex_api.h"

call_outcome quorvsum(int nlhs, const std::vector<mxArray *> &inputs) {
  const std::size_t blocks_before = host::live_blocks();
  std::vector<const mxArray *> in(inputs.begin(), inputs.end());
  host::call_record rec = host::call(mexFunction, nlhs, in);
  call_outcome out;
  out.failed = rec.failed;
  out.error = rec.error;
  out.printed = rec.printed;
  out.print_calls = rec.print_calls;
  for (mxArray *slot : rec.outputs) {
    out.outputs.push_back(slot ? host::doubles_of(slot) : vec{});
    out.dims.push_back(slot ? host::dims_of(slot) : std::vector<std::size_t>{});
    if (slot) host::destroy_array(slot);
  }
  // Counted after the outputs are destroyed but before the inputs are, since the inputs were
  // already in blocks_before; a fall reads as 0.
  out.blocks_kept = host::live_blocks() > blocks_before ? host::live_blocks() - blocks_before : 0;
  for (mxArray *a : inputs) host::destroy_array(a);
  return out;
}

mxArray *row(const vec &values) { return host::make_row(values); }
mxArray *column(const vec &values) { return host::make_column(values); }
mxArray *scalar(double value) { return host::make_scalar(value); }
