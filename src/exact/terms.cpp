// A Quorvin vector as exact binary terms, and the clusters they form.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "exact/exact.h"
#include "platform/bits.h"

// The kind IEEE addition gives a sum holding these non-finite segments.
static value_kind kind_of(bool nan, bool plus_inf, bool minus_inf) {
  if (nan || (plus_inf && minus_inf)) return value_nan;
  if (plus_inf) return value_inf;
  if (minus_inf) return value_minus_inf;
  return value_finite;
}

// The bits of x, finite and nonzero, as m * 2^p with m odd; *top gets
// term_top of it. Read from the bits, which costs a fraction of frexp and
// ldexp.
static term split(std::uint64_t bits, std::int64_t shift, std::int64_t *top) {
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t mag = bits & ((static_cast<std::uint64_t>(1) << 52) - 1);
  if (field) mag |= static_cast<std::uint64_t>(1) << 52;
  const int zeros = trailing_zeros64(mag);
  const std::int64_t m = static_cast<std::int64_t>(mag >> zeros);
  const std::int64_t p = (field ? field - 1075 : -1074) + zeros - shift;
  *top = p + 64 - leading_zeros64(static_cast<std::uint64_t>(m));
  return {bits >> 63 ? -m : m, p};
}

value_kind make_terms(const double *q, std::size_t n, std::int64_t mant_length, term *terms,
                      std::size_t *count) {
  // One pass: the terms are made as the segments are read, and dropped if
  // a non-finite one turns up. A number in normal form comes sorted
  // already, which the same pass tells.
  bool nan = false, plus_inf = false, minus_inf = false, sorted = true;
  std::size_t k = 0;
  std::int64_t shift = 0, last_top = INT64_MAX;
  for (std::size_t i = 0; i < n; i++, shift += mant_length) {
    std::uint64_t bits;
    std::memcpy(&bits, &q[i], sizeof bits);
    if ((bits & ~(static_cast<std::uint64_t>(1) << 63)) == 0) continue;  // +-0
    if (((bits >> 52) & 0x7ff) == 0x7ff) {  // NaN or an infinity
      if (bits << 12) nan = true;
      else (bits >> 63 ? minus_inf : plus_inf) = true;
      continue;
    }
    std::int64_t top;
    terms[k++] = split(bits, shift, &top);
    sorted = sorted && top <= last_top;
    last_top = top;
  }
  *count = 0;
  const value_kind kind = kind_of(nan, plus_inf, minus_inf);
  if (kind != value_finite || k == 0) return kind;
  const auto higher = [](const term &x, const term &y) { return term_top(x) > term_top(y); };
  if (!sorted) std::sort(terms, terms + k, higher);
  *count = k;
  return kind;
}

std::size_t cluster_end(const term *terms, std::size_t from, std::size_t count) {
  // The cluster's sum is a multiple of 2^low; every later term lies below
  // 2^(low - 64), so fewer than 2^64 of them sum to less than 2^low.
  std::int64_t low = terms[from].p;
  std::size_t j = from + 1;
  while (j < count && term_top(terms[j]) >= low - 64) {
    low = std::min(low, terms[j].p);
    j++;
  }
  return j;
}

std::int64_t ceil_log2(std::size_t n) {
  // The bits of n - 1, by one scan rather than a loop a bit; 63 at most.
  if (n <= 1) return 0;
  const std::int64_t k = 64 - leading_zeros64(static_cast<std::uint64_t>(n - 1));
  return k < 63 ? k : 63;
}

int rest_sign(const term *terms, std::size_t from, std::size_t count) {
  big_int a;
  std::int64_t base;
  for (std::size_t i = from; i < count;) {
    const std::size_t end = cluster_end(terms, i, count);
    exact_sum(terms, i, end, &a, &base);
    if (!a.is_zero()) return a < 0 ? -1 : 1;
    i = end;
  }
  return 0;
}
