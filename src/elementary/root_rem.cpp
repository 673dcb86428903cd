// Square roots with remainders (root_rem.h), by Zimmermann's recursion:
// for N = a3 b^3 + a2 b^2 + a1 b + a0 with b = 2^k and a3 >= b / 4, the
// root s1 and remainder r1 of a3 b + a2 give q = floor((r1 b + a1) / 2 s1),
// and s1 b + q is the root of N or one above it (then the remainder,
// worked out without the square of the whole root, is negative).
#include "elementary/root_rem.h"
#include "elementary/square.h"
#include "ops/square_root.h"

namespace mp = boost::multiprecision;

namespace {

// x mod 2^k for x >= 0.
big_int low_bits(const big_int &x, std::int64_t k) {
  big_int mask = 1;
  mask <<= static_cast<std::uint64_t>(k);
  mask -= 1;
  return x & mask;
}

}  // namespace

void root_rem(const big_int &n, big_int *s, big_int *r) {
  const std::int64_t bits = bit_length(n);
  if (bits <= 128) {
    *s = integer_root(n);
    *r = n - *s * *s;
    return;
  }
  // n 4^c has 4k - 1 or 4k bits (c <= 1), so its top quarter a3 >= b / 4.
  const std::int64_t k = (bits + 3) / 4, c = (4 * k - bits) / 2;
  const big_int m = n << static_cast<std::uint64_t>(2 * c);
  const std::uint64_t uk = static_cast<std::uint64_t>(k);
  big_int s1, r1;
  root_rem(m >> (2 * uk), &s1, &r1);
  big_int num = (r1 << uk) + low_bits(m >> uk, k), q, u;
  long_divide(num, big_int(s1 << 1), &q, &u);
  *s = (s1 << uk) + q;
  big_int q2;
  square_into(q, &q2);
  *r = (u << uk) + low_bits(m, k) - q2;
  if (r->sign() < 0) {
    *r += 2 * *s - 1;
    *s -= 1;
  }
  if (c == 0) return;
  // m = (2 s' + t)^2 + R with t the low bit: n = s'^2 + (R + 4 s' t + t) / 4.
  const bool t = mp::bit_test(*s, 0);
  *s >>= 1;
  if (t) *r += 4 * *s + 1;
  *r >>= 2;
}
