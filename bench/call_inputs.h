// The five inputs of a whole call, made once and reused by every call of a
// measurement, as a caller in a loop would pass the same arrays again.
#ifndef QUORVSUM_BENCH_CALL_INPUTS_H
#define QUORVSUM_BENCH_CALL_INPUTS_H

#include <vector>

#include <benchmark/benchmark.h>

#include "host.h"

namespace bench {

class call_inputs {
 public:
  call_inputs(int count, int display);
  ~call_inputs();
  call_inputs(const call_inputs &) = delete;
  call_inputs &operator=(const call_inputs &) = delete;

  const std::vector<const mxArray *> &list() const { return inputs_; }

 private:
  std::vector<mxArray *> owned_;
  std::vector<const mxArray *> inputs_;
};

// A rows-by-cols double array of data, in the host's column order.
mxArray *matrix(const std::vector<double> &data, std::size_t rows, int cols);

// Frees the outputs a call handed back.
void release(host::call_record &record);

// Times calls of entry with the inputs and one output, the trace discarded;
// a failed call ends the measurement with its message.
void time_calls(benchmark::State &state, host::entry_fn entry,
                const std::vector<const mxArray *> &inputs);

}  // namespace bench

#endif
