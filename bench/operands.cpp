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

std::vector<double> random_rows(std::size_t rows, int n, int L, int e_low, int e_high,
                                bool positive, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const std::uint64_t span = static_cast<std::uint64_t>(e_high - e_low + 1);
  std::vector<double> out(rows * static_cast<std::size_t>(n));
  for (std::size_t r = 0; r < rows; r++) {
    const double sign = positive || (rng() & 1) ? 1.0 : -1.0;
    const int e = e_low + static_cast<int>(rng() % span);
    for (int i = 0; i < n; i++) {
      std::uint64_t c = rng() & ((std::uint64_t{1} << L) - 1);
      if (i == 0) c |= std::uint64_t{1} << (L - 1);
      out[r + static_cast<std::size_t>(i) * rows] = sign * std::ldexp(chunk(c), e - L);
    }
  }
  return out;
}

void set_row(mpfr_ptr x, mpfr_ptr term, const std::vector<double> &q, std::size_t rows,
             std::size_t r, int width, int L) {
  mpfr_set_d(x, q[r], MPFR_RNDN);
  for (int i = 1; i < width; i++) {
    mpfr_set_d(term, q[r + static_cast<std::size_t>(i) * rows], MPFR_RNDN);
    mpfr_mul_2si(term, term, -static_cast<long>(L) * i, MPFR_RNDN);
    mpfr_add(x, x, term, MPFR_RNDN);
  }
}

operand_pair overlapping(int count) {
  return {normal_form(count, 1, 1.0), normal_form(count, -2, 1.0)};
}

operand_pair cancelling(int count) {
  operand_pair p{normal_form(count, 1, 1.0), normal_form(count, 1, -1.0)};
  for (int i = 0; i < 2 && i < count; i++) p.b[i] = -p.a[i];
  return p;
}

}  // namespace bench
