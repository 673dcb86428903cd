#include "random_quorvin.h"

#include <algorithm>
#include <cmath>

std::uint64_t random_source::bits(int count) {
  if (count == 0) return 0;
  const std::uint64_t all = rng();
  return count >= 64 ? all : all & ((std::uint64_t{1} << count) - 1);
}

vec random_canonical(random_source &g, int mant_length, int n, int lo, int hi) {
  int top = g.between(lo, hi);
  const bool below = top < mant_length - 1074;
  if (below) top = mant_length - 1074;
  const bool negative = g.chance(50);
  vec q(static_cast<std::size_t>(n));
  for (int i = 0; i < n; i++) {
    // Runs of zero and of all-one chunks meet the carries and the ties.
    std::uint64_t c = g.chance(10) ? 0 : g.chance(10) ? (std::uint64_t{1} << mant_length) - 1 : g.bits(mant_length);
    if (i == 0 && !below) c |= std::uint64_t{1} << (mant_length - 1);
    if (i == 0 && below && c == 0) c = 1;
    const double s = std::ldexp(static_cast<double>(c), top - mant_length);
    q[static_cast<std::size_t>(i)] = negative && c != 0 ? -s : s;
  }
  return q;
}

vec random_segments(random_source &g, int n, int lo, int hi) {
  vec q(static_cast<std::size_t>(n));
  for (double &x : q) {
    const int kind = g.between(0, 9);
    if (kind == 0) {
      x = g.chance(50) ? 0.0 : -0.0;
    } else if (kind == 1) {
      // Subnormal: a 52-bit fraction of 2^-1022.
      x = std::ldexp(static_cast<double>(g.bits(g.between(1, 52))), -1074);
    } else if (kind == 2) {
      x = std::ldexp(1.0, g.between(lo, hi));  // a power of two
    } else {
      const double m = static_cast<double>(g.bits(53) | (std::uint64_t{1} << 52));
      x = std::ldexp(m, g.between(lo, hi) - 53);
    }
    if (g.chance(40)) x = -x;
  }
  return q;
}

std::string random_decimal(random_source &g, int max_digits, int lo_exponent, int hi_exponent) {
  const int count = g.between(1, max_digits);
  std::string digits;
  for (int k = 0; k < count; k++) digits.push_back(static_cast<char>('0' + g.between(0, 9)));
  // Runs of 9s and 0s sit near ties and powers of two less often than
  // chance would bring them; a few are made on purpose.
  if (g.chance(10)) digits = std::string(static_cast<std::size_t>(count), '9');
  std::string text = g.chance(30) ? "-" : "";
  const int point = g.between(-1, count);
  if (point < 0) {
    text += digits;
  } else {
    text += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    if (point == 0 && count == 0) text += "0";
  }
  if (text.back() == '.' && text.size() == 1) text = "0";
  return text + "e" + std::to_string(g.between(lo_exponent, hi_exponent));
}
