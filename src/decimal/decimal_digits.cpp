// Big integer to decimal digits. Long numbers are split by a power of ten
// into halves written separately, so that most of the work is a few
// divisions of long numbers, each about as costly as a multiplication,
// rather than dividing the whole number by one limb again and again.
#include <cstring>

#include "decimal/decimal.h"

static const std::uint64_t chunk = 10000000000000000000ull;  // 10^19

void write_chunk(std::uint64_t c, char *out, int count) {
  // Two digits a division, from a table of the hundred pairs.
  static const char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  int i = count;
  for (; i >= 2; i -= 2, c /= 100) std::memcpy(out + i - 2, pairs + 2 * (c % 100), 2);
  if (i) out[0] = static_cast<char>('0' + c % 10);
}

// Numbers of up to this many digits are written 19 digits at a time,
// with no split: each 19 digits cost a hardware division a limb, which
// beyond a few limbs costs more than splitting by long division.
static const std::size_t direct_write_digits = 19 * 8;

// Powers of five of up to this many bits divide by long division:
// a text of a few thousand digits splits a few times only, and a
// reciprocal costs more than those divisions. Its time grows with the
// square of the length, which longer powers cannot afford.
static const std::int64_t plain_division_bits = 16384;

// q = floor(x / 10^m) and r = x - q * 10^m, where five is 5^m: the bits
// below 2^m set aside, and the rest divided by five alone.
static void split_ten(const big_int &x, std::size_t m, const divisor &five, big_int *q, big_int *r) {
  const big_int high = x >> m;
  const big_int low = x - (high << m);
  if (bit_length(five.y) <= plain_division_bits) long_divide(high, five.y, q, r);
  else divide(high, five, q, r);
  *r <<= m;
  *r += low;
}

// The width digits of x < 10^width, zero-padded, written to out; width at
// most direct_write_digits * 2^(level + 1), split at 10^k where fives
// holds 5^k.
static void write_digits(const big_int &x, char *out, std::size_t width, const divisor *fives,
                         int level) {
  big_int q, r;
  while (level >= 0 && width <= direct_write_digits << level) level--;
  if (level >= 0) {
    const std::size_t low = direct_write_digits << level;
    split_ten(x, low, fives[level], &q, &r);
    write_digits(q, out, width - low, fives, level - 1);
    write_digits(r, out + (width - low), low, fives, level - 1);
    return;
  }
  std::memset(out, '0', width);
  big_int next;
  const big_int divisor(chunk);
  q = x;
  for (std::size_t pos = width; !q.is_zero();) {
    boost::multiprecision::divide_qr(q, divisor, next, r);
    q.swap(next);
    const int count = pos < 19 ? static_cast<int>(pos) : 19;
    pos -= static_cast<std::size_t>(count);
    write_chunk(r.convert_to<std::uint64_t>(), out + pos, count);
  }
}

void decimal_digits(const big_int &x, big_vector<char> *digits) {
  // At least as many digits as x has.
  const std::size_t width = static_cast<std::size_t>(static_cast<double>(bit_length(x)) * log10_2) + 2;
  digits->resize(width);
  char *text = digits->data();
  big_vector<big_int> powers;
  five_powers(static_cast<std::int64_t>(direct_write_digits), static_cast<std::int64_t>(width), &powers);
  // Every division at one level is by the same power, whose quotients are
  // no longer than the power of ten it stands for.
  big_vector<divisor> fives(powers.size());
  for (std::size_t k = 0; k < powers.size(); k++) {
    const std::int64_t ten_bits = bit_length(powers[k]) + static_cast<std::int64_t>(direct_write_digits << k);
    if (bit_length(powers[k]) <= plain_division_bits) fives[k].y.swap(powers[k]);
    else prepare_divisor(powers[k], ten_bits + 1, &fives[k]);
  }
  powers.clear();
  write_digits(x, text, width, fives.data(), static_cast<int>(fives.size()) - 1);
  std::size_t lead = 0;
  while (lead + 1 < width && text[lead] == '0') lead++;
  digits->erase(digits->begin(), digits->begin() + static_cast<std::ptrdiff_t>(lead));
}
