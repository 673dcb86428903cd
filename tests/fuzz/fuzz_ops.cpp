// libFuzzer entry of the arithmetic functions: the first byte picks a
// call on drawn rows (ops_draw.cpp, long ones only where large_allowed),
// checked row by row (ops_checks.cpp), or one with inputs of any class and
// shape (ops_any.cpp). Every call must leave no block behind; a wrong
// result aborts with what was wrong and the call. Sanitizers and
// libFuzzer's timeout catch the rest.
#include <cstdio>
#include <cstdlib>

#include "ops_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  host::set_alloc_limit(fuzz::alloc_cap);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::byte_reader in{data, size};
  const bool large = fuzz::large_allowed(data, size);
  const std::size_t blocks = host::live_blocks();
  std::string wrong, shown;
  // 0 to 6: the functions in ref_op's order; 7: any inputs.
  const int kind = in.u8() % 8;
  if (kind == 7) {
    wrong = fuzz::fuzz_any_ops_call(in, &shown);
  } else {
    const fuzz::ops_call c = fuzz::draw_ops_call(in, static_cast<ref_op>(kind), large);
    shown = fuzz::describe_ops_call(c);
    if (std::getenv("QUORVSUM_FUZZ_SHOW")) std::fputs(shown.c_str(), stderr);
    wrong = fuzz::check_ops_call(c, fuzz::run_ops_call(c));
  }
  if (wrong.empty() && host::live_blocks() != blocks) wrong = "a call left a block behind";
  if (!wrong.empty()) {
    std::fprintf(stderr, "quorvsum-fuzz-ops: %s\n%s", wrong.c_str(), shown.c_str());
    std::abort();
  }
  return 0;
}
