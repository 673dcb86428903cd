#include "call_inputs.h"

#include "operands.h"

namespace bench {

call_inputs::call_inputs(int count, int display) {
  operand_pair p = overlapping(count);
  owned_ = {host::make_row(p.a), host::make_row(p.b), host::make_scalar(mant_length),
            host::make_scalar(count), host::make_scalar(display)};
  inputs_.assign(owned_.begin(), owned_.end());
}

call_inputs::~call_inputs() {
  for (mxArray *array : owned_) host::destroy_array(array);
}

void release(host::call_record &record) {
  for (mxArray *out : record.outputs)
    if (out) host::destroy_array(out);
}

}  // namespace bench
