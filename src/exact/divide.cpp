// Quotient and remainder of big integers in about the time of a few
// multiplications. Boost's own division takes time quadratic in the
// dividend, which a dividend of millions of bits cannot afford: here long
// division (long_division.cpp) only ever sees dividends of about twice a
// short divisor.
#include <algorithm>
#include <cstring>

#include "exact/exact.h"

namespace mp = boost::multiprecision;

namespace {

typedef mp::limb_type limb;
const std::int64_t limb_bits = sizeof(limb) * 8;

// Divisors up to this many bits are divided a piece of the dividend at a
// time; reciprocals up to it come from one division. Long division beats
// the reciprocal's products up to about 100000 bits (at 60000, 0.7 of
// its time; at 15000, 0.4).
const std::int64_t short_bits = 65536;

// x's limbs copied to out[0, n), zeros above them.
void put_limbs(const big_int &x, limb *out, std::size_t n) {
  const std::size_t size = x.is_zero() ? 0 : x.backend().size();
  std::memcpy(out, x.backend().limbs(), std::min(size, n) * sizeof(limb));
  if (size < n) std::memset(out + size, 0, (n - size) * sizeof(limb));
}

// Long division by a short y, a piece of x of about y's length at a time:
// each piece with the remainder before it is at most twice y's length, so
// the work grows with the length of x times that of y.
void divide_short(const big_int &x, const big_int &y, big_int *q, big_int *r) {
  const std::size_t size = x.backend().size();
  const std::size_t piece = std::max<std::size_t>(y.backend().size(), 4);
  big_int quotient, rest = 0, part, digit;
  if (size <= 2 * piece) {  // one piece: divided at once
    long_divide(x, y, &quotient, &rest);
    q->swap(quotient);
    r->swap(rest);
    return;
  }
  quotient.backend().resize(static_cast<unsigned>(size), static_cast<unsigned>(size));
  for (std::size_t end = size; end > 0;) {
    const std::size_t start = end > piece ? end - piece : 0;
    limb_range(x, start, end - start, &part);
    if (!rest.is_zero()) part += rest << static_cast<unsigned>((end - start) * limb_bits);
    long_divide(part, y, &digit, &rest);
    put_limbs(digit, quotient.backend().limbs() + start, end - start);
    end = start;
  }
  quotient.backend().normalize();
  q->swap(quotient);
  r->swap(rest);
}

// About 2^(2n) / y, within a few units, for 2^(n-1) <= y < 2^n: Newton's
// step from the reciprocal of y's top half doubles its correct bits.
big_int reciprocal(const big_int &y, std::int64_t n) {
  big_int r;
  if (n <= short_bits) {
    big_int rest;
    long_divide(big_int(1) << static_cast<unsigned>(2 * n), y, &r, &rest);
    return r;
  }
  const std::int64_t h = n / 2 + 32;
  r = reciprocal(y >> static_cast<unsigned>(n - h), h) << static_cast<unsigned>(n - h);
  // r += r * (2^(2n) - y * r) / 2^(2n), the error term's low half dropped.
  big_int e = (big_int(1) << static_cast<unsigned>(2 * n)) - y * r;
  const bool below = e.sign() < 0;
  if (below) e = -e;
  e >>= static_cast<unsigned>(n - 64);
  e *= r;
  e >>= static_cast<unsigned>(n + 64);
  if (below) r -= e;
  else r += e;
  return r;
}

}  // namespace

void prepare_divisor(const big_int &y, std::int64_t quotient_bits, divisor *d) {
  d->y = y;
  d->t = quotient_bits + 64;
  d->sigma = bit_length(y) - d->t;
  if (bit_length(y) <= short_bits) return;
  const big_int yt = d->sigma >= 0 ? big_int(y >> static_cast<unsigned>(d->sigma))
                                   : big_int(y << static_cast<unsigned>(-d->sigma));
  d->reciprocal = reciprocal(yt, d->t);
}

void divide(const big_int &x, const divisor &d, big_int *q, big_int *r) {
  const big_int &y = d.y;
  if (bit_length(x) < bit_length(y)) {
    *q = 0;
    *r = x;
    return;
  }
  if (bit_length(y) <= short_bits) return divide_short(x, y, q, r);
  // From the top bits of both, within a few units when the quotient has
  // at most t - 64 bits: y is about yt * 2^sigma, yt of t bits.
  const std::int64_t dropped = d.sigma > 0 ? d.sigma : 0;
  big_int quotient = (x >> static_cast<unsigned>(dropped)) * d.reciprocal;
  quotient >>= static_cast<unsigned>(2 * d.t + d.sigma - dropped);
  big_int rest = x - product(quotient, y);
  // The remainder sets the estimate right.
  for (int step = 0; step < 16 && rest.sign() < 0; step++) {
    quotient -= 1;
    rest += y;
  }
  for (int step = 0; step < 16 && rest >= y; step++) {
    quotient += 1;
    rest -= y;
  }
  if (rest.sign() < 0 || rest >= y) {  // a quotient longer than prepared for
    big_int more, left;
    const bool below = rest.sign() < 0;
    divide(below ? big_int(-rest) : rest, y, &more, &left);
    if (below && !left.is_zero()) {
      more += 1;
      left = y - left;
    }
    quotient = below ? big_int(quotient - more) : big_int(quotient + more);
    rest.swap(left);
  }
  q->swap(quotient);
  r->swap(rest);
}

void divide(const big_int &x, const big_int &y, big_int *q, big_int *r) {
  divisor d;
  prepare_divisor(y, bit_length(x) - bit_length(y) + 1, &d);
  divide(x, d, q, r);
}
