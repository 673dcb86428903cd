// Fixed-point operations and the constants pi, ln 2 and e.
#include "elementary/fixed.h"

namespace {

// Guard bits of the constants' series: their error of 2 units a term over
// fewer than 2^40 terms stays below one unit once they are cut off.
constexpr unsigned series_guard = 48;

// x >> s toward zero, or x << -s. Boost's right shift of some negative
// values drops their sign, so the magnitude is shifted.
big_int shifted(const big_int &x, std::int64_t s) {
  if (s < 0) return x << static_cast<std::uint64_t>(-s);
  if (x.sign() >= 0) return x >> static_cast<std::uint64_t>(s);
  big_int m = -x;
  m >>= static_cast<std::uint64_t>(s);
  return -m;
}

// A constant kept at *kept_w bits, worked out afresh by make(w) when more
// are asked for (half as many again as asked, so that a growing precision
// costs few series), then cut to w bits.
template <typename make_fn>
big_int kept_constant(big_int *kept, std::int64_t *kept_w, std::int64_t w, make_fn make) {
  if (*kept_w < w) {
    *kept_w = w + w / 2 + 64;
    *kept = make(*kept_w);
  }
  return *kept >> static_cast<std::uint64_t>(*kept_w - w);
}

}  // namespace

big_int fixed_of(const big_int &x, std::int64_t base, std::int64_t w) { return shifted(x, -(base + w)); }

big_int mul_fixed(const big_int &x, const big_int &y, std::int64_t w) {
  return shifted(x * y, w);
}

big_int div_fixed(const big_int &x, const big_int &y, std::int64_t w) {
  return (x << static_cast<std::uint64_t>(w)) / y;
}

big_int inverse_series(std::uint32_t k, std::int64_t w, bool alternating) {
  const std::uint64_t k2 = static_cast<std::uint64_t>(k) * k;
  big_int p = (big_int(1) << static_cast<std::uint64_t>(w)) / k, sum = p;
  for (std::uint64_t j = 1; !p.is_zero(); j++) {
    p /= k2;
    const big_int t = p / (2 * j + 1);
    if (alternating && (j & 1))
      sum -= t;
    else
      sum += t;
  }
  return sum;
}

big_int pi_fixed(math_context *c, std::int64_t w) {
  // Machin: pi = 16 atan(1/5) - 4 atan(1/239).
  return kept_constant(&c->pi, &c->pi_w, w, [](std::int64_t kw) {
    const std::int64_t g = kw + series_guard;
    return (16 * inverse_series(5, g, true) - 4 * inverse_series(239, g, true)) >> series_guard;
  });
}

big_int ln2_fixed(math_context *c, std::int64_t w) {
  // ln 2 = 2 atanh(1/3).
  return kept_constant(&c->ln2, &c->ln2_w, w, [](std::int64_t kw) {
    const std::int64_t g = kw + series_guard;
    return (2 * inverse_series(3, g, false)) >> series_guard;
  });
}

big_int e_fixed(std::int64_t w) {
  const std::int64_t g = w + series_guard;
  big_int p = big_int(1) << static_cast<std::uint64_t>(g), sum = p;
  for (std::uint32_t j = 1; !p.is_zero(); j++) {
    p /= j;
    sum += p;
  }
  return sum >> series_guard;
}
