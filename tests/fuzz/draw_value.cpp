#include <cfloat>
#include <cmath>
#include <cstring>

#include "call_plan.h"

namespace fuzz {
namespace {

double from_bits(std::uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

const std::uint64_t sign_bit = 0x8000000000000000u;
const std::uint64_t fraction_bits = 0x000fffffffffffffu;

// Around the int range, where a setting's conversion must not overflow,
// and around 2^30, the largest accepted elem_count and mant_length.
const double int_edges[] = {
    2147483647.0,  2147483647.5,  2147483648.0,  2147483648.5, 2147483649.0,
    -2147483648.0, -2147483648.5, -2147483649.0, 1073741823.0, 1073741823.9,
    1073741824.0,  1073741825.0,  0x1p53,        0x1p32,       -1073741824.0,
    0x1p31 - 0.25,
};

// Near the ends of the double range, where exponent gaps exceed it.
const double range_ends[] = {
    DBL_MAX, 1e308, 1e200, 1e-200, 1e-308, DBL_MIN, DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN,
};

template <typename T, std::size_t N>
T pick(const T (&table)[N], std::uint8_t index) {
  return table[index % N];
}

double nan_with(std::uint64_t payload, bool negative) {
  payload &= fraction_bits;
  if (payload == 0) payload = 0x0008000000000000u;  // a payload keeps it a NaN
  return from_bits(0x7ff0000000000000u | payload | (negative ? sign_bit : 0));
}

double subnormal(std::uint64_t fraction) {
  fraction &= fraction_bits;
  return from_bits(fraction == 0 ? 1 : fraction);
}

// A mant_length-like value, or with the top bit a size around 2^26 to 2^32
// over a small elem_count: with one, a picture's block of elem_count rows
// passes 2^32 bytes, beyond a 32-bit size_t, while the operands stay small.
double size_like(byte_reader &in) {
  const std::uint64_t v = in.bits(2);
  if (!(v & 0x8000)) return 1.0 + static_cast<double>(v % 1100);
  const std::uint8_t power = in.u8(), rows = in.u8();
  const double size = std::floor(std::ldexp(1.0, 26 + power % 7) / (1 + rows % 64));
  return size + static_cast<double>((power / 7) % 3) - 1.0;
}

}  // namespace

double draw_value(byte_reader &in) {
  const std::uint8_t kind = in.u8();
  const double sign = kind & 0x80 ? -1.0 : 1.0;
  switch ((kind & 0x7f) % 12) {
    case 0: return static_cast<double>(in.u8() % 76) - 4.0;  // settings' own range
    case 1: return sign * std::ldexp(static_cast<double>(in.bits(2)), -(in.u8() % 12));
    case 2: return sign * 0.0;
    case 3: return sign * INFINITY;
    case 4: return nan_with(in.bits(7), kind & 0x80);
    case 5: return sign * subnormal(in.bits(7));
    case 6: return sign * std::ldexp(1.0, static_cast<int>(in.bits(2) % 2098) - 1074);
    case 7: return pick(int_edges, in.u8());
    case 8: return sign * pick(range_ends, in.u8());
    case 9: return from_bits(in.bits(8));
    case 10: {
      const double fraction = std::ldexp(static_cast<double>(in.bits(6)), -48);
      return sign * std::ldexp(1.0 + fraction, in.u8() % 121 - 60);
    }
    default: return size_like(in);
  }
}

}  // namespace fuzz
