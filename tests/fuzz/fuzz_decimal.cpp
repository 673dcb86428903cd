// libFuzzer entry of the decimal conversions: the first byte picks the kind
// of call (decimal_fuzz.h). Every call must leave no block behind; a wrong
// result aborts with what was wrong and the input. Sanitizers and
// libFuzzer's timeout catch the rest.
#include <cstdio>
#include <cstdlib>

#include "decimal_fuzz.h"

// QUORVSUM_FUZZ_DESCRIBE set: every call is printed, to see what a corpus
// holds (the sizes the large regime reached, with libFuzzer's time of each
// input when it runs them as files).
static bool describe_calls = false;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  host::set_alloc_limit(fuzz::alloc_cap);
  describe_calls = std::getenv("QUORVSUM_FUZZ_DESCRIBE") != nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::byte_reader in{data, size};
  const bool large = fuzz::large_allowed(data, size);
  const std::size_t blocks = host::live_blocks();
  fuzz::finding_text found;
  switch (in.u8() % 4) {
    case 0: found = fuzz::fuzz_parser(in); break;
    case 1: found = fuzz::fuzz_str2quorv(in, large); break;
    case 2: found = fuzz::fuzz_quorv2str(in, large); break;
    default: found = fuzz::fuzz_any_call(in); break;
  }
  if (found.what.empty() && host::live_blocks() != blocks) found.what = "a call left a block behind";
  if (describe_calls) std::fprintf(stderr, "quorvsum-fuzz-decimal call: %s\n", found.input.c_str());
  if (!found.what.empty()) {
    std::fprintf(stderr, "quorvsum-fuzz-decimal: %s\n%s\n", found.what.c_str(), found.input.c_str());
    std::abort();
  }
  return 0;
}
