// Square roots in about the time of a few divisions of the root's length:
// the root of the top half of the bits, then one Newton step.
#include <cmath>

#include "ops/square_root.h"

namespace mp = boost::multiprecision;

namespace {

// floor(sqrt(n)) for n < 2^62, from the double root: n rounded to a double
// moves the root by less than one, and squares below 2^64 set it right.
std::uint64_t small_root(std::uint64_t n) {
  std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) r--;
  while ((r + 1) * (r + 1) <= n) r++;
  return r;
}

}  // namespace

big_int integer_root(const big_int &n) {
  const std::int64_t bits = bit_length(n);
  if (bits <= 62) return big_int(small_root(static_cast<std::uint64_t>(n)));
  // r0 = floor(sqrt(n / 4^k)) * 2^k lies below sqrt(n) by less than 2^k,
  // about the square root of the root: one step from it lands at most a
  // unit or two above floor(sqrt(n)), and never below.
  const std::uint64_t k = static_cast<std::uint64_t>(bits / 4);
  big_int r = integer_root(n >> (2 * k)) << k;
  big_int q, rest;
  divide(n, r, &q, &rest);
  r += q;
  r >>= 1;
  while (r * r > n) r -= 1;
  return r;
}

void scaled_root(const big_int &x, std::int64_t base, std::int64_t bits, scaled *v) {
  big_int a = x;
  if (base & 1) {  // an even exponent halves exactly
    a <<= 1;
    base -= 1;
  }
  // A root of at least bits + 2 bits needs 2 * bits + 3 bits under it.
  const std::int64_t s = (2 * bits + 4 - bit_length(a) + 1) / 2;
  v->sticky = false;
  if (s >= 0) {
    a <<= static_cast<std::uint64_t>(2 * s);
  } else {
    const std::uint64_t drop = static_cast<std::uint64_t>(-2 * s);
    v->sticky = mp::lsb(a) < drop;
    a >>= drop;
  }
  v->x = integer_root(a);
  v->z = base / 2 - s;
  v->sticky = v->sticky || v->x * v->x != a;
}
