#include "operands.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace bench {
namespace {

double chunk(std::uint64_t bits) { return static_cast<double>(bits); }

// count segments of a random mantissa: L bits each, the top bit of
// segment 0 set, all scaled so that segment 0 lies in [0.5, 1) * 2^e.
// The seed depends on the arguments alone: a number is the same whichever
// benchmarks ran before it, in every run.
std::vector<double> normal_form(int count, int e, double sign) {
  std::mt19937_64 generator(20240522u + static_cast<unsigned>(count) * 4099u +
                            static_cast<unsigned>(e + 64) * 2u + (sign < 0 ? 1u : 0u));
  std::uniform_int_distribution<std::uint64_t> bits(0, (std::uint64_t{1} << mant_length) - 1);
  std::vector<double> v(count);
  for (int i = 0; i < count; i++) {
    std::uint64_t c = bits(generator);
    if (i == 0) c |= std::uint64_t{1} << (mant_length - 1);
    v[i] = sign * std::ldexp(chunk(c), e - mant_length);
  }
  return v;
}

}  // namespace

operand_pair overlapping(int count) {
  return {normal_form(count, 1, 1.0), normal_form(count, -2, 1.0)};
}

operand_pair cancelling(int count) {
  operand_pair p{normal_form(count, 1, 1.0), normal_form(count, 1, -1.0)};
  for (int i = 0; i < 2 && i < count; i++) p.b[i] = -p.a[i];
  return p;
}

}  // namespace bench
