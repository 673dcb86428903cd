// libFuzzer entry of quorvmath: the first byte picks the function, the
// rest its rows and sizes (math_draw.cpp, wide ones only where
// large_allowed); every row is held against MPFR's (math_checks.cpp). A
// wrong result aborts with what was wrong and the call. Sanitizers and
// libFuzzer's timeout catch the rest.
#include <cstdio>
#include <cstdlib>

#include "math_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  host::set_alloc_limit(fuzz::alloc_cap);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::byte_reader in{data, size};
  const fuzz::math_fuzz_call c = fuzz::draw_math_call(in, fuzz::large_allowed(data, size));
  const std::string shown = fuzz::describe_math_call(c);
  if (std::getenv("QUORVSUM_FUZZ_SHOW")) std::fputs(shown.c_str(), stderr);
  const std::string wrong = fuzz::check_math_call(c);
  if (!wrong.empty()) {
    std::fprintf(stderr, "quorvsum-fuzz-math: %s\n%s", wrong.c_str(), shown.c_str());
    std::abort();
  }
  return 0;
}
