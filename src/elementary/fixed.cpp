// Fixed-point operations and the constants pi, ln 2 and e.
#include "elementary/fixed.h"

#include "elementary/constant_series.h"

namespace {

// Guard bits of the constants made of several series: their errors of 2
// units each, times the series' factors (28 in all), stay below one unit
// once they are cut off.
constexpr unsigned series_guard = 8;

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
// are asked for (64 more than asked, for the rows' slightly different
// asks; a precision grown by half costs one series more, a cheap one),
// then cut to w bits.
template <typename make_fn>
big_int kept_constant(big_int *kept, std::int64_t *kept_w, std::int64_t w, make_fn make) {
  if (*kept_w < w) {
    *kept_w = w + 64;
    *kept = make(*kept_w);
  }
  return *kept >> static_cast<std::uint64_t>(*kept_w - w);
}

}  // namespace

big_int two_to(std::int64_t k) {
  big_int p = 1;
  p <<= static_cast<std::uint64_t>(k);
  return p;
}

big_int fixed_of(const big_int &x, std::int64_t base, std::int64_t w) { return shifted(x, -(base + w)); }

big_int mul_fixed(const big_int &x, const big_int &y, std::int64_t w) {
  return shifted(x * y, w);
}

big_int div_fixed(const big_int &x, const big_int &y, std::int64_t w) {
  return (x << static_cast<std::uint64_t>(w)) / y;
}

big_int inverse_series(std::uint32_t k, std::int64_t w, bool alternating) {
  return arc_inverse(k, w, alternating);
}

big_int pi_fixed(math_context *c, std::int64_t w) {
  return kept_constant(&c->pi, &c->pi_w, w, [](std::int64_t kw) { return chudnovsky_pi(kw); });
}

big_int ln2_fixed(math_context *c, std::int64_t w) {
  // ln 2 = 18 atanh(1/26) - 2 atanh(1/4801) + 8 atanh(1/8749): short series.
  return kept_constant(&c->ln2, &c->ln2_w, w, [](std::int64_t kw) -> big_int {
    const std::int64_t g = kw + series_guard;
    big_int sum = arc_inverse(26, g, false);
    sum *= 18u;
    sum -= arc_inverse(4801, g, false) * 2u;
    sum += arc_inverse(8749, g, false) * 8u;
    return sum >> series_guard;
  });
}

big_int e_fixed(std::int64_t w) { return e_series(w); }
