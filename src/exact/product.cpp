// Products of a long and a short big integer in time linear in the long
// one: Boost's Karatsuba halves both at the middle of the longer, which,
// once one is many times the other, costs far more than multiplying the
// long one's halves by the short one, and so on down.
#include <algorithm>
#include <cstring>

#include "exact/exact.h"

namespace mp = boost::multiprecision;

void limb_range(const big_int &x, std::size_t from, std::size_t n, big_int *out) {
  const std::size_t size = x.backend().size();
  n = from >= size ? 0 : std::min(n, size - from);
  if (n == 0) {
    *out = 0;
    return;
  }
  out->backend().resize(static_cast<unsigned>(n), static_cast<unsigned>(n));
  std::memcpy(out->backend().limbs(), x.backend().limbs() + from, n * sizeof(mp::limb_type));
  out->backend().normalize();
}

big_int product(const big_int &a, const big_int &b) {
  const bool a_longer = a.backend().size() >= b.backend().size();
  const big_int &x = a_longer ? a : b, &y = a_longer ? b : a;
  const std::size_t n = x.backend().size();
  // Boost's own product is at its best for operands of like length.
  if (n < 4 * std::max<std::size_t>(y.backend().size(), 40)) return a * b;
  const std::size_t half = n / 2;
  big_int low, high;
  limb_range(x, 0, half, &low);
  limb_range(x, half, n - half, &high);
  big_int out = product(high, y);
  out <<= static_cast<unsigned>(half * sizeof(mp::limb_type) * 8);
  out += product(low, y);
  return out;
}
