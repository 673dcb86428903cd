// Squaring by the schoolbook's triangle: the products a_i a_j, i < j, once,
// doubled, and the squares a_i^2 added on the diagonal.
#include "elementary/big_square.h"

#include <cstring>

namespace {

typedef boost::multiprecision::limb_type limb;
typedef boost::multiprecision::double_limb_type double_limb;
constexpr unsigned limb_bits = sizeof(limb) * 8;

// Below this many limbs x * x is as fast.
constexpr unsigned short_square = 6;

// r[0 .. 2n) = the sum of a_i a_j over i < j (r zeroed first). A step adds
// a limb product, a limb and a carry: at most (2^b - 1)^2 + 2 (2^b - 1)
// = 2^2b - 1, so it fits a double limb.
void cross_products(const limb *a, unsigned n, limb *r) {
  for (unsigned i = 0; i + 1 < n; i++) {
    double_limb carry = 0;
    const double_limb ai = a[i];
    for (unsigned j = i + 1; j < n; j++) {
      carry += ai * a[j] + r[i + j];
      r[i + j] = static_cast<limb>(carry);
      carry >>= limb_bits;
    }
    r[i + n] = static_cast<limb>(carry);
  }
}

// r = 2 r + the squares a_i^2 at limb 2i, over 2n limbs; the sum is x^2 <
// 2^(2nb), so no carry leaves the top.
void double_and_add_squares(const limb *a, unsigned n, limb *r) {
  limb top = 0;
  for (unsigned k = 0; k < 2 * n; k++) {
    const limb next = r[k] >> (limb_bits - 1);
    r[k] = static_cast<limb>(r[k] << 1) | top;
    top = next;
  }
  double_limb carry = 0;
  for (unsigned i = 0; i < n; i++) {
    const double_limb sq = static_cast<double_limb>(a[i]) * a[i];
    carry += static_cast<double_limb>(r[2 * i]) + static_cast<limb>(sq);
    r[2 * i] = static_cast<limb>(carry);
    carry >>= limb_bits;
    carry += static_cast<double_limb>(r[2 * i + 1]) + (sq >> limb_bits);
    r[2 * i + 1] = static_cast<limb>(carry);
    carry >>= limb_bits;
  }
}

}  // namespace

big_int square_of(const big_int &x) {
  const unsigned n = x.backend().size();
  if (n < short_square) return x * x;
  big_int r;
  r.backend().resize(2 * n, 2 * n);
  limb *pr = r.backend().limbs();
  std::memset(pr, 0, 2 * n * sizeof(limb));
  cross_products(x.backend().limbs(), n, pr);
  double_and_add_squares(x.backend().limbs(), n, pr);
  r.backend().normalize();
  return r;
}
