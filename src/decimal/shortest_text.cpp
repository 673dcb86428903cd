// The shortest decimal that reads back as a given number of a format
// (L, N): every decimal in the number's rounding interval reads back as
// it, and no other does, so the text is the interval's decimal of fewest
// significant digits, the one nearest the number where several have as
// few. The interval is worked out in integers at a scale of 10^s that
// makes it about twenty units wide; dropping one decimal at a time while
// the interval still holds an integer then finds the fewest digits.
#include <cmath>
#include <cstring>

#include "decimal/decimal.h"

namespace mp = boost::multiprecision;

namespace {

// The number's rounding interval: [lo, hi] * 2^e about v * 2^e, each end
// in it or not by the ties-to-even rule.
struct interval {
  big_int lo, v, hi;
  std::int64_t e;
  bool lo_in, hi_in;
};

// a * 2^b (a > 0) rounded to the format's grid, ties to even, as m * 2^g:
// 2^g is the unit of the number's last bit, or of the gradual-underflow
// grid below the normal range. False past the range.
bool on_grid(const big_int &a, std::int64_t b, std::int64_t bits, std::int64_t grid_floor,
             big_int *m, std::int64_t *g) {
  const std::int64_t top = bit_length(a) + b;  // 2^(top-1) <= value < 2^top
  *g = top - bits > grid_floor ? top - bits : grid_floor;
  int half;
  bool exact;
  split_power_of_two(a, b - *g, m, &half, &exact);
  if (half > 0 || (half == 0 && mp::bit_test(*m, 0))) *m += 1;
  if (bit_length(*m) > bits) {  // rounded up to the next power of two
    *m >>= 1;
    ++*g;
  }
  return bit_length(*m) + *g <= 1024;
}

// The interval of m * 2^g: half a unit either side, a quarter below a
// power of two where the grid below is twice as fine. A tie rounds to the
// even neighbour, which is m at both ends when m is even, and at the lower
// end of a power of two (its finer neighbour below is odd).
void rounding_interval(const big_int &m, std::int64_t g, std::int64_t bits,
                       std::int64_t grid_floor, interval *iv) {
  const bool even = !mp::bit_test(m, 0);
  const bool narrow = g > grid_floor && mp::lsb(m) == static_cast<std::uint64_t>(bits - 1);
  iv->v = m << 2;
  iv->hi = iv->v + 2;
  iv->lo = iv->v - (narrow ? 1 : 2);
  iv->e = g - 2;
  iv->lo_in = even || narrow;
  iv->hi_in = even;
}

// floor(x * 2^e * 10^s) for x > 0, and how the rest compares with one half.
void scaled_floor(const big_int &x, std::int64_t e, std::int64_t s, big_int *q, int *half,
                  bool *exact) {
  const std::int64_t k = e + s;  // 10^s = 5^s * 2^s
  if (s >= 0) return split_power_of_two(product(x, power_of_five(s)), k, q, half, exact);
  big_int den = power_of_five(-s);
  if (k < 0) den <<= static_cast<std::uint64_t>(-k);
  split_quotient(k > 0 ? big_int(x << static_cast<std::uint64_t>(k)) : x, den, q, half, exact);
}

// The integers of the interval at the scale 10^s: [*first, *last].
void integers_in(const interval &iv, std::int64_t s, big_int *first, big_int *last) {
  int half;
  bool exact;
  scaled_floor(iv.lo, iv.e, s, first, &half, &exact);
  if (!exact || !iv.lo_in) *first += 1;
  scaled_floor(iv.hi, iv.e, s, last, &half, &exact);
  if (exact && !iv.hi_in) *last -= 1;
}

// The integer nearest v * 2^e * 10^s, ties to even, within [first, last];
// *below is whether v lies below one at that scale.
big_int nearest_in(const interval &iv, std::int64_t s, const big_int &first, const big_int &last,
                   bool *below_one) {
  big_int q;
  int half;
  bool exact;
  scaled_floor(iv.v, iv.e, s, &q, &half, &exact);
  *below_one = q.is_zero();
  if (half > 0 || (half == 0 && mp::bit_test(q, 0))) q += 1;
  if (q < first) return first;
  if (q > last) return last;
  return q;
}

// D * 10^-s, the shortest decimal of the interval, as its digits and
// scale.
void shortest_digits(const interval &iv, big_int *d, std::int64_t *s) {
  // 10^s times the width (3 or 4 units of 2^e) is 20 or more.
  *s = static_cast<std::int64_t>(std::ceil(-static_cast<double>(iv.e) * log10_2 - 0.17)) + 1;
  big_int first, last;
  for (;; ++*s) {
    integers_in(iv, *s, &first, &last);
    if (first <= last) break;
  }
  // Coarser scales while the interval holds an integer at them.
  big_int finer_first = first, up, down;
  for (;;) {
    up = (first + 9) / 10;
    down = last / 10;
    if (up > down) break;
    finer_first.swap(first);
    first.swap(up);
    last.swap(down);
    --*s;
  }
  bool below_one;
  *d = nearest_in(iv, *s, first, last, &below_one);
  // An interval about a power of ten holds one-digit decimals at two
  // scales: 10^j and those of 10^(j-1) below it, the nearer of which
  // may be nearer the number.
  if (first != 1 || finer_first > 9 || !below_one) return;
  big_int lower = nearest_in(iv, *s + 1, finer_first, 9, &below_one);
  int half;
  bool exact;
  big_int tenths;
  scaled_floor(iv.v, iv.e, *s + 1, &tenths, &half, &exact);
  if (tenths < 9 || (tenths == 9 && half < 0)) {  // nearer 9 * 10^(j-1) than 10^j
    d->swap(lower);
    ++*s;
  }
}

// The text of d * 10^-s.
void write_shortest(bool negative, const big_int &d, std::int64_t s, char *text) {
  big_vector<char> digits;
  decimal_digits(d, &digits);
  const std::int64_t e10 = static_cast<std::int64_t>(digits.size()) - 1 - s;
  e_form(negative, digits.data(), digits.size(), e10, text);
}

conversion write_text(const term *terms, std::size_t count, int mant_length,
                      std::int64_t elem_count, char *text, long long *length) {
  big_int a, m, d;
  std::int64_t low = 0, g, s;
  bool negative = false;
  if (!exact_value(terms, count, &a, &low, &negative)) {
    e_form(false, "0", 1, 0, text);
    return converted;
  }
  if (-low > static_cast<std::int64_t>(max_text)) {
    *length = 2 - static_cast<long long>(low);
    return too_long;
  }
  const std::int64_t bits = mant_length * elem_count;
  const std::int64_t grid_floor = mant_length - 1074 - bits;
  if (!on_grid(a, low, bits, grid_floor, &m, &g)) {
    std::memcpy(text, negative ? "-Inf" : "Inf", negative ? 5 : 4);
    return converted;
  }
  if (m.is_zero()) {
    e_form(false, "0", 1, 0, text);
    return converted;
  }
  interval iv;
  rounding_interval(m, g, bits, grid_floor, &iv);
  shortest_digits(iv, &d, &s);
  write_shortest(negative, d, s, text);
  return converted;
}

}  // namespace

std::size_t shortest_text_room(std::int64_t bits) {
  // No more digits than the number's bits need, one more at most for the
  // nearest, and what rounded_text_room adds.
  const double digits = static_cast<double>(bits) * log10_2 + 3;
  return static_cast<std::size_t>(digits) + rounded_text_room(0);
}

conversion shortest_text(const term *terms, std::size_t count, int mant_length,
                         std::int64_t elem_count, char *text, long long *length) {
  return guarded([&] { return write_text(terms, count, mant_length, elem_count, text, length); });
}
