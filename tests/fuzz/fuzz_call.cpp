// libFuzzer entry: each input decodes into a whole quorvsum call, made
// twice through the stand-in host with the trace discarded. A call must end
// with its documented outputs or a documented argument error, write none of
// its inputs, leave no block behind, and end alike both times; anything else
// aborts with the call's description. Sanitizers and libFuzzer's timeout
// catch the rest. An input whose first byte is 0xf0 or above is of the far
// kind instead (far_sums.h): two operands of far segments, whose output 1
// is checked against MPFR.
#include <cstdio>
#include <cstdlib>

#include "check_call.h"
#include "far_sums.h"
#include "gateway/shared/mex_api.h"

namespace {

[[noreturn]] void finding(const fuzz::call_plan &c, const std::string &what) {
  std::fprintf(stderr, "quorvsum-fuzz: %s\n%s", what.c_str(), fuzz::describe(c).c_str());
  std::abort();
}

void destroy(const std::vector<mxArray *> &arrays) {
  for (mxArray *a : arrays) host::destroy_array(a);
}

host::call_record make_call(const fuzz::call_plan &c, const std::vector<mxArray *> &inputs) {
  const std::vector<const mxArray *> prhs(inputs.begin(), inputs.end());
  return host::call(mexFunction, c.nlhs, prhs, host::sink::discard);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // Inputs stay small: only a picture may need more than this, and then
  // the call must end with the out-of-memory error.
  host::set_alloc_limit(fuzz::alloc_cap);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (fuzz::far_kind(data, size)) {
    fuzz::byte_reader far{data + 1, size - 1};
    const std::string wrong = fuzz::check_far_sum(far);
    if (!wrong.empty()) {
      std::fprintf(stderr, "quorvsum-fuzz: %s", wrong.c_str());
      std::abort();
    }
    return 0;
  }
  fuzz::byte_reader in{data, size};
  const fuzz::call_plan c = fuzz::decode_call(in, fuzz::large_allowed(data, size));
  if (std::getenv("QUORVSUM_FUZZ_SHOW")) std::fputs(fuzz::describe(c).c_str(), stderr);
  const std::vector<mxArray *> inputs = fuzz::build_inputs(c);
  const std::vector<std::string> before = fuzz::snapshot(c, inputs);
  const std::size_t blocks = host::live_blocks();

  const host::call_record first = make_call(c, inputs);
  const host::call_record second = make_call(c, inputs);
  std::string wrong = fuzz::check_record(c, first);
  if (wrong.empty()) wrong = fuzz::check_same(first, second);
  if (!wrong.empty()) finding(c, wrong);
  if (fuzz::snapshot(c, inputs) != before) finding(c, "the call wrote to an input");
  destroy(first.outputs);
  destroy(second.outputs);
  if (host::live_blocks() != blocks) finding(c, "the call left a block behind");
  destroy(inputs);
  return 0;
}
