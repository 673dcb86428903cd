// The suite's side of the recording plug-in: loads it once and notes the
// mexPrintf and mxCalloc calls of one call or of its arithmetic alone.
#ifndef QUORVSUM_BENCH_RECORDING_MODULE_H
#define QUORVSUM_BENCH_RECORDING_MODULE_H

#include <string>

#include "host.h"
#include "operands.h"
#include "recorder.h"

namespace bench {

// The calls of mexFunction(a, b, 22, count, display) on overlapping
// operands. Checks that the printed text is what the real call prints;
// false with a message when it is not, or the module did not load.
bool record_call(int count, int display, recording &out, std::string &error);

// The calls of raw_add then normalize on the operands.
bool record_arithmetic(const operand_pair &operands, recording &out, std::string &error);

// The recording plug-in's mexFunction with its mexPrintf silenced (until
// the next recording), or null with a message.
host::entry_fn silenced_entry(std::string &error);

}  // namespace bench

#endif
