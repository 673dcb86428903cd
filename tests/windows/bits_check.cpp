// The bit scans of src/platform/bits.h in each form (tests/platform), built
// by the compiler of the build it belongs to: on Windows that is MinGW's
// GCC, whose builtins, 32-bit unsigned long and runtime differ from
// Linux's. Each form's counts are checked against counts made bit by bit
// on every bit position and on pseudo-random words; the output is a line a
// form, or the words that differ, and must match the Linux build's.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "bit_scans.h"
#include "platform/bits.h"

const bit_scans native_scans = {"native", leading_zeros64, trailing_zeros64};

static int leading_by_bits(std::uint64_t x) {
  int n = 0;
  for (; !(x & 0x8000000000000000); x <<= 1) n++;
  return n;
}

static int trailing_by_bits(std::uint64_t x) {
  int n = 0;
  for (; !(x & 1); x >>= 1) n++;
  return n;
}

// Whether f counts x as bit_by_bit does; prints x where it does not.
static bool check_word(const bit_scans &f, std::uint64_t x) {
  const int leading = f.leading_zeros(x), trailing = f.trailing_zeros(x);
  if (leading == leading_by_bits(x) && trailing == trailing_by_bits(x)) return true;
  std::printf("%s %016llx: %d %d, counted %d %d\n", f.name, static_cast<unsigned long long>(x),
              leading, trailing, leading_by_bits(x), trailing_by_bits(x));
  return false;
}

// Every bit position alone, with the bits below it, with the bits above
// it; then words of a fixed xorshift sequence cut to every length.
static int check_form(const bit_scans &f) {
  int words = 0, wrong = 0;
  for (int k = 0; k < 64; k++) {
    const std::uint64_t bit = std::uint64_t{1} << k;
    for (std::uint64_t x : {bit, bit | (bit - 1), ~(bit - 1)}) {
      wrong += !check_word(f, x);
      words++;
    }
  }
  std::uint64_t s = 0x9e3779b97f4a7c15;
  for (int i = 0; i < 20000; i++) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    const int cut = i % 64;
    for (std::uint64_t x : {(s | 1) << cut, (s | 0x8000000000000000) >> cut}) {
      wrong += !check_word(f, x);
      words++;
    }
  }
  std::printf("%s: %d words, %d counted otherwise\n", f.name, words, wrong);
  return wrong;
}

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  int wrong = 0;
  for (const bit_scans *f : {&native_scans, &portable_scans, &msvc64_scans, &msvc32_scans})
    wrong += check_form(*f);
  return wrong ? 1 : 0;
}
