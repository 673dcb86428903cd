/*
 * Runs one call of an entry point through the host, shows its record to a callback while the
 * outputs live, then frees outputs and inputs. The plug-in wrapper copies everything out in that
 * callback, so its result owns no host memory.
 */
#include "gateway_support.h"

#include "gateway/shared/mex_api.h"

std::size_t call_once(host::entry_fn entry, int nlhs, const std::vector<mxArray *> &inputs,
                      const std::function<void(const host::call_record &)> &read) {
  const std::size_t blocks_before = host::live_blocks();
  std::vector<const mxArray *> in(inputs.begin(), inputs.end());
  host::call_record rec = host::call(entry, nlhs, in);
  read(rec);
  for (mxArray *slot : rec.outputs)
    if (slot) host::destroy_array(slot);
  // Counted before the inputs go: they were already live at blocks_before, so freeing them first
  // would hide an equal number of leaked blocks.
  const std::size_t now = host::live_blocks();
  for (mxArray *a : inputs) host::destroy_array(a);
  return now > blocks_before ? now - blocks_before : 0;
}

call_outcome quorvsum(int nlhs, const std::vector<mxArray *> &inputs) {
  call_outcome out;
  out.blocks_kept = call_once(mexFunction, nlhs, inputs, [&out](const host::call_record &rec) {
    out.failed = rec.failed;
    out.error = rec.error;
    out.printed = rec.printed;
    out.print_calls = rec.print_calls;
    for (mxArray *slot : rec.outputs) {
      // An unset slot still gets an empty entry, so outputs and dims keep the slots' numbering.
      out.outputs.push_back(slot ? host::doubles_of(slot) : vec{});
      out.dims.push_back(slot ? host::dims_of(slot) : std::vector<std::size_t>{});
    }
  });
  return out;
}

mxArray *row(const vec &values) { return host::make_row(values); }
mxArray *column(const vec &values) { return host::make_column(values); }
mxArray *scalar(double value) { return host::make_scalar(value); }
