// A Quorvin vector as exact binary terms, and the clusters they form.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "decimal/decimal.h"
#include "platform/bits.h"

// The kind IEEE addition gives a sum holding these non-finite segments.
static value_kind kind_of(bool nan, bool plus_inf, bool minus_inf) {
  if (nan || (plus_inf && minus_inf)) return value_nan;
  if (plus_inf) return value_inf;
  if (minus_inf) return value_minus_inf;
  return value_finite;
}

// x = m * 2^p with m odd; x finite and nonzero. Read from the bits, which
// costs a fraction of frexp and ldexp.
static term split(double x, std::int64_t shift) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t mag = bits & ((static_cast<std::uint64_t>(1) << 52) - 1);
  if (field) mag |= static_cast<std::uint64_t>(1) << 52;
  const int zeros = trailing_zeros64(mag);
  const std::int64_t m = static_cast<std::int64_t>(mag >> zeros);
  const std::int64_t p = (field ? field - 1075 : -1074) + zeros - shift;
  return {bits >> 63 ? -m : m, p};
}

value_kind make_terms(const double *q, std::size_t n, std::int64_t mant_length, term *terms,
                      std::size_t *count) {
  // One pass: the terms are made as the segments are read, and dropped if
  // a non-finite one turns up.
  bool nan = false, plus_inf = false, minus_inf = false;
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; i++) {
    const double x = q[i];
    if (!std::isfinite(x)) {
      if (std::isnan(x)) nan = true;
      else (x > 0 ? plus_inf : minus_inf) = true;
    } else if (x != 0) {
      terms[k++] = split(x, mant_length * static_cast<std::int64_t>(i));
    }
  }
  *count = 0;
  const value_kind kind = kind_of(nan, plus_inf, minus_inf);
  if (kind != value_finite || k == 0) return kind;
  // A number in normal form comes sorted already.
  const auto higher = [](const term &x, const term &y) { return term_top(x) > term_top(y); };
  if (!std::is_sorted(terms, terms + k, higher)) std::sort(terms, terms + k, higher);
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
  std::int64_t k = 0;
  while ((static_cast<std::size_t>(1) << k) < n && k < 63) k++;
  return k;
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
