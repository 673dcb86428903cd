// Schoolbook products on limbs (square.h). A square sums the cross
// products above the diagonal, doubles them by a shift and adds the
// squares of the limbs on the diagonal. A product cut to its top bits
// skips the partial products x_i y_j with i + j below a limb k whose sum
// stays below one unit of the cut. Short numbers keep Boost's product,
// whose set-up costs less there.
#include <cstring>

#include "elementary/square.h"
#include "exact/exact.h"

namespace mp = boost::multiprecision;

namespace {

typedef mp::limb_type limb;
typedef mp::double_limb_type wide;
const unsigned limb_bits = sizeof(limb) * 8;
const std::size_t boost_limbs = 6;  // up to here Boost's product is as fast

// r[0, 2n) = the sum of a_i a_j 2^(limb_bits (i + j)) over i < j with
// i + j >= k.
void cross_products(const limb *a, std::size_t n, std::size_t k, limb *r) {
  std::memset(r, 0, 2 * n * sizeof(limb));
  for (std::size_t i = 0; i + 1 < n; i++) {
    limb carry = 0;
    for (std::size_t j = std::max(i + 1, k > i ? k - i : 0); j < n; j++) {
      const wide t = static_cast<wide>(a[i]) * a[j] + r[i + j] + carry;
      r[i + j] = static_cast<limb>(t);
      carry = static_cast<limb>(t >> limb_bits);
    }
    r[i + n] = carry;
  }
}

// r[0, 2n) = 2 r + the sum of a_i^2 2^(2 limb_bits i): below 2^(2 n limb_bits)
// since the total is at most the square of an n-limb number.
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

// r[0, n + m) = the sum of x_i y_j 2^(limb_bits (i + j)) over i + j >= k.
void top_products(const limb *x, std::size_t n, const limb *y, std::size_t m, std::size_t k,
                  limb *r) {
  std::memset(r, 0, (n + m) * sizeof(limb));
  for (std::size_t i = 0; i < n; i++) {
    limb carry = 0;
    for (std::size_t j = k > i ? k - i : 0; j < m; j++) {
      const wide t = static_cast<wide>(x[i]) * y[j] + r[i + j] + carry;
      r[i + j] = static_cast<limb>(t);
      carry = static_cast<limb>(t >> limb_bits);
    }
    r[i + m] = carry;
  }
}

// *out = the partial products of x y (or x^2) from limb k up.
void partial_product(const big_int &x, const big_int &y, std::size_t k, big_int *out) {
  const std::size_t n = x.backend().size(), m = y.backend().size();
  out->backend().resize(static_cast<unsigned>(n + m), static_cast<unsigned>(n + m));
  limb *r = out->backend().limbs();
  if (&x == &y) {
    cross_products(x.backend().limbs(), n, k, r);
    double_and_add_squares(x.backend().limbs(), n, r);
  } else {
    top_products(x.backend().limbs(), n, y.backend().limbs(), m, k, r);
  }
  out->backend().sign(false);
  out->backend().normalize();
}

}  // namespace

void square_into(const big_int &x, big_int *out) {
  if (x.backend().size() <= boost_limbs) {
    *out = x * x;
    return;
  }
  partial_product(x, x, 0, out);
}

void product_top(const big_int &x, const big_int &y, std::int64_t p, big_int *m, std::int64_t *s) {
  // x y has at least bx + by - 1 bits: cut s bits off, the rest has at
  // most p + 1. The skipped sum, below 2k 2^(2w) 2^(w(k-1)) for w-bit
  // limbs (at most k pairs at each i + j < k, each below 2^(2w)), stays
  // below 2^s when w (k + 1) + log2(2 (n + m)) <= s.
  const std::int64_t w = limb_bits;
  *s = std::max<std::int64_t>(0, bit_length(x) + bit_length(y) - 1 - p);
  const std::size_t n = x.backend().size(), l = y.backend().size();
  const std::int64_t room = *s - ceil_log2(2 * (n + l));
  const std::int64_t k = room >= 2 * w ? room / w - 1 : 0;
  if (n <= boost_limbs || l <= boost_limbs || k == 0) {
    *m = x * y;
  } else {
    partial_product(x, y, static_cast<std::size_t>(k), m);
  }
  // The cut and the skipped sum each lose less than 2^s; one bit more
  // than p is cut with the unit doubled, so the loss stays below 2 units.
  *m >>= static_cast<std::uint64_t>(*s);
  if (bit_length(*m) > p) {
    *m >>= 1;
    *s += 1;
  }
}
