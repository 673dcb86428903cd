// The bit-level frexp and ldexp against the C library's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "arith/split_double.h"
#include "arith/truncation.h"
#include "arith_support.h"

namespace {

double from_bits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

TEST(SplitDouble, EqualsFrexpForEveryKindOfDouble) {
  std::mt19937_64 rng(11);
  std::vector<double> values = {0.0, -0.0, 1.0, -0.75, std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                from_bits(0x7ff8000000000000), from_bits(0xfff8000000000000)};
  for (int i = 0; i < 200000; i++) values.push_back(from_bits(rng()));
  for (double x : values) {
    int want_e = -99, got_e = -99;
    const double want = std::frexp(x, &want_e), got = split_double(x, &got_e);
    ASSERT_EQ(bits_of({got}), bits_of({want})) << bits_of({x});
    // frexp's exponent for an infinity or a NaN is the runtime's choice;
    // split_double makes it 0 in every build.
    ASSERT_EQ(got_e, std::isfinite(x) ? want_e : 0) << bits_of({x});
  }
}

TEST(SplitDouble, ScaleEqualsLdexpAcrossExponents) {
  std::mt19937_64 rng(12);
  std::uniform_real_distribution<double> unit(-2.0, 2.0);
  for (int e = -1300; e <= 1300; e++) {
    for (double m : {0.5, -0.75, 1.0 - 0x1p-53, 0x1p-37, -0.0, unit(rng), unit(rng), unit(rng)})
      ASSERT_EQ(bits_of({scale_double(m, e)}), bits_of({std::ldexp(m, e)})) << m << " e " << e;
  }
}

}  // namespace

// The carry takes the integer part with the rounding instruction where the
// processor has it; both forms must equal the library's trunc bit for bit,
// signs of zeros and NaN payloads included. The carry hands it the result
// of an addition, never a signalling NaN, so NaNs are quieted first (the
// instruction quiets them, the library passes them through).
TEST(Truncation, BothFormsEqualTrunc) {
  std::mt19937_64 rng(13);
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.9999999999999999, -1.0, 1.5, -2.5,
                                0x1p52 - 0.5, -0x1p52 + 0.5, 0x1p52, 0x1p63, -0x1p63, 0x1p64,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                from_bits(0x7ff8000000000001), from_bits(0xfff8000000000000)};
  std::uniform_int_distribution<int> exponent(-60, 70);
  for (int i = 0; i < 200000; i++) {
    values.push_back(from_bits(rng()));
    values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), exponent(rng)));
  }
  const bool instruction = sse41_in(ask_cpu());
  for (double x : values) {
    if (std::isnan(x)) x = x + x;
    ASSERT_EQ(bits_of({integer_part(x)}), bits_of({std::trunc(x)})) << bits_of({x});
#if QV_X86_DISPATCH
    if (instruction) {
      ASSERT_EQ(bits_of({integer_part_sse41(x)}), bits_of({std::trunc(x)})) << bits_of({x});
    }
#endif
  }
  (void)instruction;
}
