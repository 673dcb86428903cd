// The value rounded to a fixed count of decimals after the point, as C's
// %.*f writes it: the exact value times 10^places, rounded to an integer
// once, ties to even.
#include <cstring>

#include "decimal/decimal.h"

namespace mp = boost::multiprecision;

namespace {

conversion write_text(const term *terms, std::size_t count, int places, char *text,
                      long long *length) {
  big_int a, q;
  std::int64_t low = 0;
  bool negative = false;
  if (exact_value(terms, count, &a, &low, &negative)) {
    if (-low > static_cast<std::int64_t>(max_text)) {
      *length = 2 - static_cast<long long>(low);
      return too_long;
    }
    int half;
    bool exact;
    split_power_of_two(product(a, power_of_five(places)), low + places, &q, &half, &exact);
    if (half > 0 || (half == 0 && mp::bit_test(q, 0))) q += 1;
  }
  big_vector<char> digits;
  decimal_digits(q, &digits);
  const std::size_t p = static_cast<std::size_t>(places);
  const std::size_t n = digits.size();
  const std::size_t lead = n > p ? 0 : p + 1 - n;  // zeros before the digits: "0.00ddd"
  char *out = text;
  if (negative) *out++ = '-';
  std::memset(out, '0', lead);
  std::memcpy(out + lead, digits.data(), n);
  const std::size_t whole = lead + n - p;  // digits before the point
  out += whole;
  if (p) {
    std::memmove(out + 1, out, p);
    *out = '.';
    out += 1 + p;
  }
  *out = '\0';
  return converted;
}

}  // namespace

std::size_t fixed_text_room(const term *terms, std::size_t count, int places) {
  // The integer digits of |value| < count * 2^top, sign, point, NUL.
  const std::int64_t bits = count ? term_top(terms[0]) + ceil_log2(count) : 0;
  const double whole = bits > 0 ? static_cast<double>(bits) * log10_2 + 2 : 1;
  return static_cast<std::size_t>(whole) + static_cast<std::size_t>(places) + 4;
}

conversion fixed_text(const term *terms, std::size_t count, int places, char *text,
                      long long *length) {
  return guarded([&] { return write_text(terms, count, places, text, length); });
}
