// A raw sum's exact value, rounded once: sum raw[j] * 2^(-L j), its count
// segments finite doubles, in the nearest form of count + 1 segments, the
// form every number-making function writes (L * (count + 1) bits below the
// leading bit, ties to even, no finer than the gradual-underflow grid).
//
// No big integer: the segments are summed from the last up in base 2^L,
// each step adding a segment to the carry of the steps below and keeping
// the lowest L bits as a digit. A segment is below 2^2098 in units of
// 2^-1074, and so the carry stays below 2^2100: a fixed accumulator of
// acc_limbs words holds it. The digits go where the segments were, and the
// rounded chunks are then cut from the digits and the last carry in place.
#include <cstdint>
#include <cstring>
#include <limits>

#include "arith/pow2.h"
#include "arith/sum.h"
#include "platform/bits.h"

namespace {

typedef std::uint64_t limb;
enum { acc_limbs = 34 };  // 2176 bits, two's complement

// acc += mag * 2^shift, or -= where negative; mag < 2^53, shift < 2046.
void add_shifted(limb *acc, limb mag, int shift, bool negative) {
  const int at = shift / 64, off = shift % 64;
  limb part[2] = {mag << off, off ? mag >> (64 - off) : 0};
  limb carry = 0;
  for (int k = at; k < acc_limbs; k++) {
    const limb p = k - at < 2 ? part[k - at] : 0;
    if (k - at >= 2 && carry == 0) break;
    const limb before = acc[k];
    if (!negative) {
      acc[k] = before + p + carry;
      carry = acc[k] < before || (carry && acc[k] == before) ? 1 : 0;
    } else {
      acc[k] = before - p - carry;
      carry = acc[k] > before || (carry && acc[k] == before) ? 1 : 0;
    }
  }
}

// The lowest L bits of acc, which the arithmetic shift by L then drops.
limb shift_out(limb *acc, int L) {
  const limb digit = acc[0] & ((limb{1} << L) - 1);
  for (int k = 0; k + 1 < acc_limbs; k++) acc[k] = (acc[k] >> L) | (acc[k + 1] << (64 - L));
  acc[acc_limbs - 1] = static_cast<limb>(static_cast<std::int64_t>(acc[acc_limbs - 1]) >> L);
  return digit;
}

// Segment x (finite) into acc, in units of 2^-1074.
void add_segment(limb *acc, double x) {
  limb bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const limb fraction = bits & ((limb{1} << 52) - 1);
  if (biased == 0 && fraction == 0) return;
  const limb mag = biased ? fraction | limb{1} << 52 : fraction;
  add_shifted(acc, mag, biased ? biased - 1 : 0, (bits >> 63) != 0);
}

limb digit_at(const double *d, int j) {
  limb v;
  std::memcpy(&v, &d[j], sizeof v);
  return v;
}
void set_digit(double *d, int j, limb v) { std::memcpy(&d[j], &v, sizeof v); }

// The value X = high * 2^(L count) + digits (digit 0 highest), its digits
// held in the slots of the output, high in the accumulator.
struct exact_value {
  double *d;
  int count, L;
  const limb *high;
};

// width (at most 64) bits of the accumulator from bit pos up.
limb high_field(const limb *high, std::int64_t pos, int width) {
  if (pos >= 64 * acc_limbs) return 0;
  const std::int64_t at = pos / 64;
  const int off = static_cast<int>(pos % 64);
  limb v = high[at] >> off;
  if (off && at + 1 < acc_limbs) v |= high[at + 1] << (64 - off);
  return width == 64 ? v : v & ((limb{1} << width) - 1);
}

// Base-2^L digit k of X counted from the bottom.
limb digit_from_bottom(const exact_value &x, std::int64_t k) {
  if (k < x.count) return digit_at(x.d, static_cast<int>(x.count - 1 - k));
  return high_field(x.high, (k - x.count) * x.L, x.L);
}

// L bits of X from bit pos up; bits below 0 read as zeros.
limb chunk_at(const exact_value &x, std::int64_t pos) {
  const limb mask = (limb{1} << x.L) - 1;
  if (pos < 0) return pos <= -x.L ? 0 : (chunk_at(x, 0) << -pos) & mask;
  const std::int64_t k = pos / x.L;
  const int r = static_cast<int>(pos % x.L);
  const limb low = digit_from_bottom(x, k) >> r;
  return r ? (low | digit_from_bottom(x, k + 1) << (x.L - r)) & mask : low;
}

// Bit p of X, and whether any of its bits below p is set.
bool bit_of(const exact_value &x, std::int64_t p) { return (chunk_at(x, p) & 1) != 0; }
bool any_below(const exact_value &x, std::int64_t p) {
  for (std::int64_t q = 0; q < p; q += x.L) {
    const int width = p - q < x.L ? static_cast<int>(p - q) : x.L;
    if (chunk_at(x, q) & ((limb{1} << width) - 1)) return true;
  }
  return false;
}

int bit_length64(limb v) { return v ? 64 - leading_zeros64(v) : 0; }

// X's bit length (0 for X = 0).
std::int64_t bit_length(const exact_value &x) {
  for (int k = acc_limbs - 1; k >= 0; k--)
    if (x.high[k]) return 64 * k + bit_length64(x.high[k]) + std::int64_t{x.L} * x.count;
  for (int j = 0; j < x.count; j++)
    if (digit_at(x.d, j)) return bit_length64(digit_at(x.d, j)) + std::int64_t{x.L} * (x.count - 1 - j);
  return 0;
}

// -V for V = acc * 2^(L count) + digits, acc < 0: the digits and acc
// complemented, plus one at the bottom.
void negate(limb *acc, double *d, int count, int L) {
  const limb mask = (limb{1} << L) - 1;
  limb carry = 1;
  for (int j = count - 1; j >= 0; j--) {
    const limb v = (~digit_at(d, j) & mask) + carry;
    carry = v >> L;
    set_digit(d, j, v & mask);
  }
  for (int k = 0; k < acc_limbs; k++) {
    acc[k] = ~acc[k] + carry;
    carry = carry && acc[k] == 0;
  }
}

void fill(double first, double *out, int n) {
  out[0] = first;
  for (int i = 1; i < n; i++) out[i] = 0.0;
}

// X * 2^-(1074 + L (count - 1)) (the value in units of the last segment's
// smallest subnormal), of sign `sign`, in its nearest form of count + 1
// segments, cut from the digits in place: chunk i reads digit slots up to
// i only, so the chunks are written from the last one up, and the rounding
// bits are read before any is written.
void write_form(const exact_value &x, double sign, double *out) {
  const int n = x.count + 1, L = x.L;
  const std::int64_t ln = std::int64_t{L} * n, len = bit_length(x);
  if (len == 0) return fill(0.0, out, n);
  std::int64_t shift = len - ln;  // X's bit at the result's last place
  if (shift < -L) shift = -L;     // the gradual-underflow grid
  const std::int64_t e_used = shift + ln - 1074 - std::int64_t{L} * (x.count - 1);
  if (e_used > 1024) return fill(sign * std::numeric_limits<double>::infinity(), out, n);
  limb carry = 0;
  if (shift > 0 && bit_of(x, shift - 1) && (bit_of(x, shift) || any_below(x, shift - 1))) carry = 1;
  const double unit = sign * pow2(static_cast<int>(e_used - L));
  for (int i = n - 1; i >= 0; i--) {
    limb c = chunk_at(x, shift + std::int64_t{L} * (n - 1 - i)) + carry;
    carry = c >> L;
    c &= (limb{1} << L) - 1;
    out[i] = c ? static_cast<double>(c) * unit : 0.0;
  }
  if (carry) {  // rounded up to 2^e_used: its first segment alone
    if (e_used >= 1024) return fill(sign * std::numeric_limits<double>::infinity(), out, n);
    out[0] = sign * pow2(static_cast<int>(e_used));
  }
}

}  // namespace

void round_raw_sum(double *raw, int count, int mant_length) {
  limb acc[acc_limbs] = {};
  const int L = mant_length;
  for (int j = count - 1; j >= 0; j--) {
    add_segment(acc, raw[j]);
    set_digit(raw, j, shift_out(acc, L));
  }
  const bool negative = static_cast<std::int64_t>(acc[acc_limbs - 1]) < 0;
  if (negative) negate(acc, raw, count, L);
  write_form({raw, count, L, acc}, negative ? -1.0 : 1.0, raw);
}
