// Schoolbook long division on limbs (Knuth's algorithm D). Boost's own
// division subtracts each partial product from the whole remainder and
// makes a temporary for it, which costs several times this at a few
// hundred limbs; here each quotient limb costs one pass over the divisor.
// Boost's limb types give a double-width product everywhere (64-bit limbs
// where the compiler has a 128-bit integer, 32-bit ones elsewhere).
#include <cstring>

#include "exact/exact.h"

namespace mp = boost::multiprecision;

namespace {

typedef mp::limb_type limb;
typedef mp::double_limb_type wide;
const unsigned limb_bits = sizeof(limb) * 8;

// The zero bits above the top set bit of x != 0.
unsigned top_zeros(limb x) {
  return static_cast<unsigned>(leading_zeros64(x)) - (64 - limb_bits);
}

// out[0, n] = x[0, n) << s, s < limb_bits.
void shift_up(const limb *x, std::size_t n, unsigned s, limb *out) {
  limb carry = 0;
  for (std::size_t i = 0; i < n; i++) {
    out[i] = s ? static_cast<limb>((x[i] << s) | carry) : x[i];
    carry = s ? static_cast<limb>(x[i] >> (limb_bits - s)) : 0;
  }
  out[n] = carry;
}

// u[0, n] -= q * v[0, n); true when that went below zero. The borrow of
// each limb joins the product's carry, which has room for it.
bool multiply_subtract(limb *u, const limb *v, std::size_t n, limb q) {
  limb carry = 0;
  for (std::size_t i = 0; i < n; i++) {
    const wide p = static_cast<wide>(q) * v[i] + carry;
    const limb low = static_cast<limb>(p), t = u[i] - low;
    carry = static_cast<limb>((p >> limb_bits) + (t > u[i]));
    u[i] = t;
  }
  const limb t = u[n] - carry;
  const bool below = t > u[n];
  u[n] = t;
  return below;
}

// u[0, n] += v[0, n), the carry out of the top dropped.
void add_back(limb *u, const limb *v, std::size_t n) {
  limb carry = 0;
  for (std::size_t i = 0; i < n; i++) {
    const wide s = static_cast<wide>(u[i]) + v[i] + carry;
    u[i] = static_cast<limb>(s);
    carry = static_cast<limb>(s >> limb_bits);
  }
  u[n] = static_cast<limb>(u[n] + carry);
}

// The quotient limb of u[0, n] / v[0, n), u[0, n] < v * 2^limb_bits, v's
// top bit set: from the top two limbs of u over v's top, set right but
// for at most one too many by v's second limb.
limb estimate(const limb *u, const limb *v, std::size_t n) {
  const wide top = (static_cast<wide>(u[n]) << limb_bits) | u[n - 1];
  wide q = top / v[n - 1], r = top - q * v[n - 1];
  const wide base = static_cast<wide>(1) << limb_bits;
  while (q >= base || q * v[n - 2] > ((r << limb_bits) | u[n - 2])) {
    q--;
    r += v[n - 1];
    if (r >= base) break;
  }
  return static_cast<limb>(q);
}

// x as an integer of n limbs from out.
void set_limbs(const limb *x, std::size_t n, big_int *out) {
  out->backend().resize(static_cast<unsigned>(n), static_cast<unsigned>(n));
  std::memcpy(out->backend().limbs(), x, n * sizeof(limb));
  out->backend().normalize();
}

}  // namespace

void long_divide(const big_int &x, const big_int &y, big_int *q, big_int *r) {
  const std::size_t n = y.backend().size(), m = x.backend().size();
  // Short divisors live inside their integers, as Boost's own division's
  // temporaries do; scratch blocks would cost more than it saves there.
  if (n * limb_bits <= inline_bits || m < n) {
    mp::divide_qr(x, y, *q, *r);
    return;
  }
  // Normalized: v's top bit set, u one limb longer than x.
  const unsigned s = top_zeros(y.backend().limbs()[n - 1]);
  big_vector<limb> u(m + 1), v(n + 1), quotient(m - n + 1);
  shift_up(x.backend().limbs(), m, s, u.data());
  shift_up(y.backend().limbs(), n, s, v.data());
  for (std::size_t j = m - n + 1; j-- > 0;) {
    limb digit = estimate(u.data() + j, v.data(), n);
    if (multiply_subtract(u.data() + j, v.data(), n, digit)) {
      digit--;
      add_back(u.data() + j, v.data(), n);
    }
    quotient[j] = digit;
  }
  set_limbs(quotient.data(), quotient.size(), q);
  set_limbs(u.data(), n, r);
  *r >>= s;
}
