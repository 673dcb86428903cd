// The exact decimal value: [-]int[.frac], no trailing zeros, "0" for zero.
#include <cstring>

#include "decimal/decimal.h"

static char *copy_text(const char *s) {
  const std::size_t n = std::strlen(s);
  char *text = static_cast<char *>(mxCalloc(n + 1, 1));
  std::memcpy(text, s, n);
  return text;
}

// The end of the terms that matter: up to the lowest cluster whose sum is
// not zero (the ones below it cancel), with *low its lowest set bit. 0
// when every cluster cancels.
static std::size_t significant_end(const term *terms, std::size_t count, std::int64_t *low) {
  std::size_t *ends = static_cast<std::size_t *>(mxCalloc(count + 1, sizeof(std::size_t)));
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
    *low = base + static_cast<std::int64_t>(boost::multiprecision::lsb(abs(a)));
    end = ends[c];
  }
  mxFree(ends);
  return end;
}

// sign, integer digits (or "0"), then "." and the fraction digits when
// there are any: digits holds every digit, fraction of them after the point.
static char *assemble(bool negative, const char *digits, std::size_t n, std::size_t fraction,
                      long long *length) {
  const std::size_t whole = n > fraction ? n - fraction : 1;
  const std::size_t total = negative + whole + (fraction ? 1 + fraction : 0);
  *length = static_cast<long long>(total);
  if (total > max_text) return nullptr;
  char *text = static_cast<char *>(mxCalloc(total + 1, 1));
  char *out = text;
  if (negative) *out++ = '-';
  if (n > fraction) {
    std::memcpy(out, digits, n - fraction);
    out += n - fraction;
  } else {
    *out++ = '0';
  }
  if (fraction) {
    *out++ = '.';
    const std::size_t zeros = n < fraction ? fraction - n : 0;
    std::memset(out, '0', zeros);
    std::memcpy(out + zeros, digits + (n - (fraction - zeros)), fraction - zeros);
  }
  return text;
}

char *exact_text(const term *terms, std::size_t count, long long *length) {
  std::int64_t low = 0;
  const std::size_t end = count ? significant_end(terms, count, &low) : 0;
  if (end == 0) {
    *length = 1;
    return copy_text("0");
  }
  // A value whose lowest bit is 2^low, low < 0, has exactly -low fraction
  // digits, the last a 5; "0." or an integer digit and "." come before them.
  if (low < 0 && -low > static_cast<std::int64_t>(max_text)) {
    *length = 2 - low;
    return nullptr;
  }
  big_int a;
  std::int64_t base;
  exact_sum(terms, 0, end, &a, &base);
  const bool negative = a < 0;
  a = abs(a);
  a >>= static_cast<std::uint64_t>(low - base);
  std::size_t fraction = 0;
  if (low >= 0) {
    a <<= static_cast<std::uint64_t>(low);
  } else {
    fraction = static_cast<std::size_t>(-low);
    a *= power_of_five(-low);  // a * 2^low = a * 5^-low / 10^-low
  }
  std::size_t n;
  char *digits = decimal_digits(a, &n);
  char *text = assemble(negative, digits, n, fraction, length);
  mxFree(digits);
  return text;
}
