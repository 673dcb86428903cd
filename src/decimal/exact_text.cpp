// The exact decimal value: [-]int[.frac], no trailing zeros, "0" for zero.
// A value whose lowest set bit is 2^low, low < 0, has exactly -low
// fraction digits, the last a 5; its length is known before any digit is
// written.
#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"
#include "platform/bits.h"

namespace mp = boost::multiprecision;

namespace {

// The end of the terms that matter: up to the lowest cluster whose sum is
// not zero (the ones below it cancel), with *low its lowest set bit. 0
// when every cluster cancels.
std::size_t significant_end(const term *terms, std::size_t count, std::int64_t *low) {
  big_vector<std::size_t> ends(count + 1);
  std::size_t clusters = 0;
  for (std::size_t i = 0; i < count; i = ends[clusters++]) ends[clusters] = cluster_end(terms, i, count);
  std::size_t end = 0;
  big_int a;
  std::int64_t base;
  for (std::size_t c = clusters; c-- > 0 && end == 0;) {
    exact_sum(terms, c ? ends[c - 1] : 0, ends[c], &a, &base);
    if (a.is_zero()) continue;
    // Below its lowest bit the cluster's sum is zero, and the clusters
    // above are multiples of a higher power of two.
    a = abs(a);
    *low = base + static_cast<std::int64_t>(mp::lsb(a));
    end = ends[c];
  }
  return end;
}

}  // namespace

// Only the terms that matter are summed: a lowest set bit too far down
// for the text is told by *low alone, without the sum.
bool exact_value(const term *terms, std::size_t count, big_int *a, std::int64_t *low,
                 bool *negative) {
  std::int64_t lowest = 0, base;
  for (std::size_t i = 0; i < count; i++) lowest = std::min(lowest, terms[i].p);
  std::size_t end = count;
  if (-lowest > static_cast<std::int64_t>(max_text)) {
    // The lowest terms may cancel: find the real lowest bit first.
    end = significant_end(terms, count, low);
    if (end == 0) return false;
    if (-*low > static_cast<std::int64_t>(max_text)) return true;
  }
  exact_sum(terms, 0, end, a, &base);
  if (a->is_zero()) return false;
  *negative = *a < 0;
  *a = abs(*a);
  const std::uint64_t zeros = mp::lsb(*a);
  *a >>= zeros;
  *low = base + static_cast<std::int64_t>(zeros);
  return true;
}

namespace {

// f less its bits from 2^below up, which spell chunk: subtracted while f
// is short, cleared bit by bit once a subtraction would copy a long f.
void drop_above(big_int *f, std::uint64_t chunk, std::uint64_t below) {
  if (below < 1024) {
    *f -= big_int(chunk) << below;
    return;
  }
  for (; chunk; chunk &= chunk - 1)
    mp::bit_unset(*f, static_cast<unsigned>(below + static_cast<std::uint64_t>(trailing_zeros64(chunk))));
}

// The fraction f / 2^bits (f odd, bits > 0) as its bits digits: times
// 10^k = 5^k * 2^k, the digits are what rises above 2^(bits - k).
void fraction_digits(big_int *f, std::uint64_t bits, char *out) {
  static const std::uint64_t five_19 = 19073486328125ull;  // 5^19
  for (std::uint64_t done = 0; done < bits;) {
    const int k = static_cast<int>(std::min<std::uint64_t>(19, bits - done));
    std::uint64_t scale = 1;
    for (int i = 0; i < k; i++) scale *= 5;
    *f *= k == 19 ? five_19 : scale;
    const std::uint64_t below = bits - done - static_cast<std::uint64_t>(k);
    const std::uint64_t chunk = bit_field(*f, below, 64);
    drop_above(f, chunk, below);
    write_chunk(chunk, out + done, k);
    done += static_cast<std::uint64_t>(k);
  }
}

// The exact text into text (room bytes), or too_long with a lower bound of
// its length when it is longer than max_text.
conversion write_text(const term *terms, std::size_t count, char *text, std::size_t room,
                      long long *length) {
  big_int a;
  std::int64_t low = 0;
  bool negative = false;
  if (!exact_value(terms, count, &a, &low, &negative)) {
    *length = 1;
    std::memcpy(text, "0", 2);
    return converted;
  }
  if (low < 0 && -low > static_cast<std::int64_t>(max_text)) {  // "0." or an integer digit and "." come first
    *length = 2 - static_cast<long long>(low);
    return too_long;
  }
  const std::size_t fraction = low < 0 ? static_cast<std::size_t>(-low) : 0;
  big_int whole = a;
  if (low >= 0) whole <<= static_cast<std::uint64_t>(low);
  else whole >>= fraction;
  big_vector<char> digits;
  decimal_digits(whole, &digits);
  const std::size_t n = digits.size();
  const std::size_t total = negative + n + (fraction ? 1 + fraction : 0);
  *length = static_cast<long long>(total);
  if (total > max_text || total >= room) return too_long;
  char *out = text;
  if (negative) *out++ = '-';
  std::memcpy(out, digits.data(), n);
  out[n] = '\0';
  if (fraction) {
    out[n] = '.';
    big_int f = a - (whole << fraction);
    fraction_digits(&f, fraction, out + n + 1);
    out[n + 1 + fraction] = '\0';
  }
  return converted;
}

}  // namespace

std::size_t exact_text_room(const term *terms, std::size_t count) {
  if (count == 0) return 2;
  // |value| < count * 2^top, and its lowest set bit is no lower than the
  // lowest term's.
  std::int64_t lowest = 0;
  for (std::size_t i = 0; i < count; i++) lowest = std::min(lowest, terms[i].p);
  const std::int64_t bits = term_top(terms[0]) + ceil_log2(count);
  const double integer = bits > 0 ? static_cast<double>(bits) * log10_2 + 2 : 1;
  const double room = 3 + integer - static_cast<double>(lowest);  // sign, point, NUL
  return room > static_cast<double>(max_text) + 1.0 ? static_cast<std::size_t>(max_text) + 1 : static_cast<std::size_t>(room);
}

conversion exact_text(const term *terms, std::size_t count, char *text, std::size_t room,
                      long long *length) {
  return guarded([&] { return write_text(terms, count, text, room, length); });
}
