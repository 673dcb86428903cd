// Schoolbook squaring on limbs (square.h): the cross products above the
// diagonal, doubled by a shift, then the squares of the limbs added on
// the diagonal. Short numbers keep Boost's product, whose set-up costs
// less there.
#include <cstring>

#include "elementary/square.h"

namespace mp = boost::multiprecision;

namespace {

typedef mp::limb_type limb;
typedef mp::double_limb_type wide;
const unsigned limb_bits = sizeof(limb) * 8;
const std::size_t boost_limbs = 6;  // up to here Boost's product is as fast

// r[0, 2n) = the sum of a_i a_j 2^(limb_bits (i + j)) over i < j.
void cross_products(const limb *a, std::size_t n, limb *r) {
  std::memset(r, 0, 2 * n * sizeof(limb));
  for (std::size_t i = 0; i + 1 < n; i++) {
    limb carry = 0;
    for (std::size_t j = i + 1; j < n; j++) {
      const wide t = static_cast<wide>(a[i]) * a[j] + r[i + j] + carry;
      r[i + j] = static_cast<limb>(t);
      carry = static_cast<limb>(t >> limb_bits);
    }
    r[i + n] = carry;
  }
}

// r[0, 2n) = 2 r + the sum of a_i^2 2^(2 limb_bits i): below 2^(2 n limb_bits)
// since the total is the square of an n-limb number.
void double_and_add_squares(const limb *a, std::size_t n, limb *r) {
  limb shifted = 0, carry = 0;
  for (std::size_t i = 0; i < n; i++) {
    const wide d = static_cast<wide>(a[i]) * a[i];
    const limb lo = r[2 * i], hi = r[2 * i + 1];
    const limb lo2 = static_cast<limb>((lo << 1) | shifted);
    const limb hi2 = static_cast<limb>((hi << 1) | (lo >> (limb_bits - 1)));
    shifted = static_cast<limb>(hi >> (limb_bits - 1));
    const wide s0 = static_cast<wide>(lo2) + static_cast<limb>(d) + carry;
    const wide s1 = static_cast<wide>(hi2) + static_cast<limb>(d >> limb_bits) + (s0 >> limb_bits);
    r[2 * i] = static_cast<limb>(s0);
    r[2 * i + 1] = static_cast<limb>(s1);
    carry = static_cast<limb>(s1 >> limb_bits);
  }
}

}  // namespace

void square_into(const big_int &x, big_int *out) {
  const std::size_t n = x.backend().size();
  if (n <= boost_limbs) {
    *out = x * x;
    return;
  }
  out->backend().resize(static_cast<unsigned>(2 * n), static_cast<unsigned>(2 * n));
  limb *r = out->backend().limbs();
  cross_products(x.backend().limbs(), n, r);
  double_and_add_squares(x.backend().limbs(), n, r);
  out->backend().sign(false);
  out->backend().normalize();
}
