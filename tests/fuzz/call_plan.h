// A whole quorvsum call as the fuzzer describes it, before any host array
// exists: the output count and each input's class, shape, layout and values.
// Decoding fills a plan, shaping keeps it within the harness's bounds, and
// the host arrays are built from it at the end.
#ifndef QUORVSUM_FUZZ_CALL_PLAN_H
#define QUORVSUM_FUZZ_CALL_PLAN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host.h"

namespace fuzz {

struct array_plan {
  host::mx_class cls = host::mx_class::double_;
  std::vector<std::size_t> dims{0, 0};
  bool complex = false;
  bool sparse = false;
  // Full: one value per element, in storage order, converted to the class
  // when the array is built. Sparse: the stored elements.
  std::vector<double> re, im;
  std::vector<std::size_t> rows, cols;  // sparse: where each stored one sits
};

struct call_plan {
  int nlhs = 1;
  std::vector<array_plan> inputs;
};

// Reads the fuzzer's bytes front to back; past the end every byte is 0, so
// any input decodes to some call.
struct byte_reader {
  const std::uint8_t *data;
  std::size_t size;
  std::size_t at = 0;

  std::uint8_t u8() { return at < size ? data[at++] : 0; }
  std::uint64_t bits(int bytes) {
    std::uint64_t v = 0;
    for (int k = 0; k < bytes; k++) v |= static_cast<std::uint64_t>(u8()) << (8 * k);
    return v;
  }
};

// Whether the input may take its harness's large regime (sizes up to the
// limits), which runs for up to seconds where any other input takes about
// a millisecond: only when its bytes sum to a multiple of 31. Almost every
// mutation breaks that sum, so that however many large inputs the corpus
// holds, only about one run of theirs in 31 is large, and most of the time
// goes to the small ones.
inline bool large_allowed(const std::uint8_t *data, std::size_t size) {
  unsigned sum = 0;
  for (std::size_t k = 0; k < size; k++) sum = (sum + data[k]) % 31;
  return sum == 0;
}

// One value from the mix: ordinary numbers, signed zeros, infinities, NaNs
// of either sign, subnormals, powers of two, values at the int range's ends
// and at the double range's ends.
double draw_value(byte_reader &in);

// The whole call: a header (nlhs, nrhs, fix-up bits), then each input,
// shaped by shape_call at the end (long_trace as there).
call_plan decode_call(byte_reader &in, bool long_trace = true);

// Elements of a full array (stored ones of a sparse array are re.size()).
std::size_t element_count(const array_plan &a);

// The int a setting's first double gives, as the entry reads settings.
int setting_value(double value);

// Whether the entry can read a setting from the array: full, double,
// not empty.
bool readable_setting(const array_plan &a);

// What the call would use for setting position (2 to 4), or fallback when
// the call has no such input or it cannot be read.
int effective_setting(const call_plan &c, std::size_t position, int fallback);

// The cap on the blocks a call may hold at once. A request beyond it ends
// the call with the host's out-of-memory error, as a real host refuses one
// beyond its memory.
const std::size_t alloc_cap = std::size_t{256} << 20;

// Bytes of the largest bit-row picture the call draws, and whether the
// call would ask for a block beyond the cap to draw it (which ends it).
double largest_picture(const call_plan &c);
bool beyond_cap(double bytes);

// Applies the decoded fix-ups (operands shaped to elem_count) and keeps the
// trace small: a call whose trace could pass 20,000 characters (200,000
// with long_trace) prints nothing.
void shape_call(call_plan &c, std::uint8_t fixups, bool long_trace);

// Columns output 1 gets when the call succeeds.
std::size_t expected_columns(const call_plan &c);

// Host arrays of the plan's inputs; the caller destroys them.
std::vector<mxArray *> build_inputs(const call_plan &c);

// A readable account of the call, for reproducing a finding.
std::string describe(const call_plan &c);

}  // namespace fuzz

#endif
