/*
 * Makes a benchmark's argument arrays once, then times repeated calls on them, releasing each
 * successful call's outputs before the next.
 */
#include "call_inputs.h"

#include <algorithm>

#include "operands.h"

namespace bench {

call_inputs::call_inputs(int count, int display) {
  operand_pair p = overlapping(count);
  owned_ = {host::make_row(p.a), host::make_row(p.b), host::make_scalar(mant_length),
            host::make_scalar(count), host::make_scalar(display)};
  // The same pointers as const, as host::call takes them; owned_ keeps the mutable ones for the
  // destructor.
  inputs_.assign(owned_.begin(), owned_.end());
}

call_inputs::~call_inputs() {
  for (mxArray *array : owned_) host::destroy_array(array);
}

mxArray *matrix(const std::vector<double> &data, std::size_t rows, int cols) {
  mxArray *m = host::make_array(host::mx_class::double_, {rows, static_cast<std::size_t>(cols)});
  // data's own length bounds the copy, so it must not exceed rows * cols.
  std::copy(data.begin(), data.end(), static_cast<double *>(host::real_data(m)));
  return m;
}

void release(host::call_record &record) {
  for (mxArray *out : record.outputs)
    if (out) host::destroy_array(out);
}

void time_calls(benchmark::State &state, host::entry_fn entry,
                const std::vector<const mxArray *> &inputs) {
  for (auto _ : state) {
    host::call_record record = host::call(entry, 1, inputs, host::sink::discard);
    if (record.failed) {
      // SkipWithError does not leave the loop itself, hence the break.
      state.SkipWithError(record.error.c_str());
      break;
    }
    // Inside the loop, so freeing the outputs counts in the measured time.
    release(record);
  }
}

}  // namespace bench
