// The value rounded to d significant digits, ties to even, as C's %.*e
// prints it. Only the leading terms are summed, in a window of bits that
// widens until the rest of the terms can no longer change the digits
// (exact/leading_window.h), so the work follows d, not the length of the
// vector.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "decimal/decimal.h"
#include "exact/leading_window.h"

namespace mp = boost::multiprecision;

void split_power_of_two(const big_int &n, std::int64_t e, big_int *q, int *half, bool *exact) {
  if (e >= 0) {
    *q = n << static_cast<std::uint64_t>(e);
    *half = -1;
    *exact = true;
    return;
  }
  const std::uint64_t k = static_cast<std::uint64_t>(-e);
  *q = n >> k;
  const std::uint64_t low = n.is_zero() ? k : mp::lsb(n);
  *exact = low >= k;
  if (*exact || !mp::bit_test(n, static_cast<unsigned>(k - 1))) *half = -1;
  else *half = low == k - 1 ? 0 : 1;
}

void split_quotient(const big_int &n, const big_int &den, big_int *q, int *half, bool *exact) {
  big_int r;
  divide(n, den, q, &r);
  *exact = r.is_zero();
  r <<= 1;
  *half = r < den ? -1 : (r == den ? 0 : 1);
}

namespace {

// A power of five or a bound on one (f * 2^shift), kept for the next
// rounding that needs it: a window's roundings all ask for the same few.
struct five_bound_value {
  std::int64_t s, precision;
  int bound;
  big_int f;
  std::int64_t shift;
};

// What a rounding needs besides its input: d, 10^(d-1) and 10^d, the bits
// kept of a power of five too large to form exactly (the window's width
// and 64 more), and the last few powers and bounds made.
struct setting {
  int digits;
  big_int low, high;
  std::int64_t precision;
  // A ring of the last kept_count made, in place: a vector would take a
  // block in every call.
  enum { kept_count = 8 };
  mutable five_bound_value bounds[kept_count];
  mutable int kept = 0, next = 0;
};

// d significant digits of a value and its decimal exponent.
struct rounded {
  big_int r;
  std::int64_t e10;
};

// Powers of five up to this are exact; beyond it a value scaled to d
// digits cannot be a tie or an integer (5^s > 2 * 10^d), so bounds do.
std::int64_t exact_limit(int digits) { return digits + digits / 2 + 4096; }

// fl with fl * 2^shift <= 5^s < (fl + 2^128) * 2^shift, fl of about
// precision bits, by squaring and truncating down. Each step at full
// precision makes the error at most 4 * E + 1 units from E (the square of
// a number of precision bits, cut back to precision bits), and there are
// at most 63 steps: 4^63 < 2^128.
void five_bound(std::int64_t s, std::int64_t precision, big_int *f, std::int64_t *shift) {
  *f = 1;
  *shift = 0;
  for (int bit = 62; bit >= 0; bit--) {
    *f *= *f;
    *shift *= 2;
    if ((s >> bit) & 1) *f *= 5;
    const std::int64_t excess = bit_length(*f) - precision;
    if (excess > 0) {
      *f >>= static_cast<std::uint64_t>(excess);
      *shift += excess;
    }
  }
}

// 5^s (bound 0), or a lower (-1) or upper (+1) bound of it from
// five_bound, from those kept in st where it is there; an upper bound from
// the lower one's chain.
const five_bound_value &kept_power(std::int64_t s, int bound, const setting &st) {
  const std::int64_t precision = bound ? st.precision : 0;
  for (int k = 0; k < st.kept; k++) {
    const five_bound_value &b = st.bounds[k];
    if (b.s == s && b.bound == bound && b.precision == precision) return b;
  }
  five_bound_value made{s, precision, bound, big_int(), 0};
  if (bound > 0) {
    const five_bound_value &lower = kept_power(s, -1, st);
    made.f = lower.f + (big_int(1) << 128);
    made.shift = lower.shift;
  } else if (bound < 0) {
    five_bound(s, precision, &made.f, &made.shift);
  } else {
    made.f = power_of_five(s);
  }
  five_bound_value &slot = st.bounds[st.next];
  st.next = (st.next + 1) % setting::kept_count;
  if (st.kept < setting::kept_count) st.kept++;
  slot = std::move(made);
  return slot;
}

// floor and half-comparison of x * 2^xb * 10^s; bound picks 5^s itself
// (0) or a lower (-1) or upper (+1) bound of it.
void scale(const big_int &x, std::int64_t xb, std::int64_t s, int bound, const setting &st,
           big_int *q, int *half, bool *exact) {
  if (s < 0) {
    const std::int64_t e = xb + s;
    big_int den = power_of_five(-s);
    if (e < 0) den <<= static_cast<std::uint64_t>(-e);
    split_quotient(e > 0 ? big_int(x << static_cast<std::uint64_t>(e)) : x, den, q, half, exact);
    return;
  }
  const five_bound_value &f = kept_power(s, bound, st);
  split_power_of_two(product(x, f.f), xb + s + f.shift, q, half, exact);
}

// A decimal exponent e with 10^e <= x * 2^xb (x > 0), one below the
// value's own at most.
std::int64_t exponent_guess(const big_int &x, std::int64_t xb) {
  const std::int64_t top = bit_length(x) + xb;  // x * 2^xb >= 2^(top - 1)
  return static_cast<std::int64_t>(std::floor(static_cast<double>(top - 1) * log10_2));
}
// x * 2^xb (x > 0) just above it (dir +1), just below (-1) or at it (0),
// rounded to d digits with the given bound on the powers of five.
rounded round_one(const big_int &x, std::int64_t xb, int dir, int bound, const setting &st) {
  rounded out;
  out.e10 = exponent_guess(x, xb);
  big_int q;
  int half;
  bool exact;
  for (;;) {
    const std::int64_t s = st.digits - 1 - out.e10;
    const int b = s > exact_limit(st.digits) ? bound : 0;
    scale(x, xb, s, b, st, &q, &half, &exact);
    // Just below an integer: one less, and the rest just below one.
    if (exact && dir < 0) {
      q -= 1;
      half = 1;
    } else if (exact && dir > 0) {
      half = -1;
    } else if (half == 0 && dir != 0) {
      half = dir;
    }
    if (q >= st.high) out.e10++;
    else if (q < st.low) out.e10--;
    else break;
  }
  if (half > 0 || (half == 0 && mp::bit_test(q, 0))) q += 1;
  if (q == st.high) {
    q = st.low;
    out.e10++;
  }
  out.r.swap(q);
  return out;
}

bool same(const rounded &a, const rounded &b) { return a.e10 == b.e10 && a.r == b.r; }

// The rounding of x * 2^xb, or false when bounds on 5^s leave it open.
bool round_point(const big_int &x, std::int64_t xb, int dir, const setting &st, rounded *out) {
  if (st.digits - 1 - exponent_guess(x, xb) <= exact_limit(st.digits) - 2) {
    *out = round_one(x, xb, dir, 0, st);
    return true;
  }
  *out = round_one(x, xb, dir, -1, st);
  return same(*out, round_one(x, xb, dir, 1, st));
}

// The rounding of centre * 2^c where the interval of radius * 2^c about it
// rounds alike: by one scaling, with 5^s exact, when the 63 bits of the
// dropped part below its half bit are neither all zeros nor all ones and
// lie above the scaled radius. The dropped part, less and more that
// radius, then stays strictly inside the same half of a unit, where
// neither end of the interval reaches a tie or another integer. False
// leaves it to both ends' roundings.
bool round_narrow(const big_int &centre, std::int64_t radius_bits, std::int64_t c,
                  const setting &st, rounded *out) {
  const std::int64_t e10 = exponent_guess(centre, c);
  const std::int64_t s = st.digits - 1 - e10;
  const std::int64_t k = -(c + s);  // the bits below the scaled value's point
  if (s < 0 || s > exact_limit(st.digits) - 2) return false;
  const big_int &f = kept_power(s, 0, st).f;
  // The scaled radius is below 2^(bit_length(f) + radius_bits).
  if (k - 64 <= bit_length(f) + radius_bits) return false;
  const big_int p = product(centre, f);
  big_int q = p >> static_cast<std::uint64_t>(k);
  if (q < st.low || q >= st.high) return false;  // another exponent
  const std::uint64_t below_half = bit_field(p, static_cast<std::uint64_t>(k - 64), 63);
  if (below_half == 0 || below_half == (static_cast<std::uint64_t>(1) << 63) - 1) return false;
  if (boost::multiprecision::bit_test(p, static_cast<unsigned>(k - 1))) q += 1;
  out->e10 = e10;
  if (q == st.high) {
    q = st.low;
    out->e10++;
  }
  out->r.swap(q);
  return true;
}

// The rounding of a sum whose leading terms give s = a * 2^b (a > 0 here,
// its sign taken off) and whose rest is below 2^r, s > 2^r, in size and has
// sign sigma (asked only when needed); false when the window must widen.
bool round_window(const big_int &a, std::int64_t b, std::int64_t r, const term *terms,
                  std::size_t rest, std::size_t count, bool negative, bool rest_known,
                  const setting &st, rounded *out) {
  const std::int64_t c = r < b ? r : b;
  const big_int centre = a << static_cast<std::uint64_t>(b - c);
  const big_int radius = big_int(1) << static_cast<std::uint64_t>(r - c);
  if (round_narrow(centre, r - c, c, st, out)) return true;
  rounded lo, hi, below, above;
  if (!round_point(centre - radius, c, 1, st, &lo) || !round_point(centre + radius, c, -1, st, &hi))
    return false;
  if (same(lo, hi)) {
    *out = lo;
    return true;
  }
  // s may sit on a boundary with no other in reach: the rest's sign decides.
  if (!round_point(a, b, -1, st, &below) || !round_point(a, b, 1, st, &above)) return false;
  if (same(below, above) || !same(lo, below) || !same(hi, above) || !rest_known) return false;
  int sigma = rest_sign(terms, rest, count);
  if (negative) sigma = -sigma;
  if (sigma > 0) *out = above;
  else if (sigma < 0) *out = below;
  else round_point(a, b, 0, st, out);
  return true;
}

// 10^k for k < 20, which a 64-bit integer holds.
std::uint64_t short_ten(int k) {
  std::uint64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// The digits of the value of terms (count of them), rounded, into text.
// Where outer_top is given, terms not in the array add less than
// 2^*outer_top in size: then false, with no text, when the array's terms
// leave the digits open.
bool write_text(const term *terms, std::size_t count, int digits, const std::int64_t *outer_top,
                char *text) {
  setting st;
  st.digits = digits;
  st.low = digits <= 20 ? big_int(short_ten(digits - 1)) : power_of_ten(digits - 1);
  st.high = st.low * 10;
  const std::int64_t first_window = rounding_window(digits);
  rounded out;
  bool negative = false;
  bool open = false;
  const auto settle = [&](const window_sum &w) {
    // An upper bound of 5^s is the lower one plus 2^128 (kept_power): at
    // fewer than 256 bits that slack would let the two bounds round to
    // different digit counts for ever, so the powers never get shorter.
    st.precision = std::max<std::int64_t>(w.window + 64, 256);
    negative = w.negative;
    const bool inside = w.rest < count;  // terms of the array below the window
    if (!inside && !outer_top) return round_point(w.a, w.b, 0, st, &out);
    std::int64_t rest_top = inside ? w.rest_top : *outer_top;
    if (inside && outer_top) rest_top = std::max(rest_top, *outer_top) + 1;
    // A bound on the rest no finer than the window's floor keeps the ends
    // of the interval within the window's width of s.
    const std::int64_t r = rest_top > w.floor_bit - 2 ? rest_top : w.floor_bit - 2;
    if (bit_length(w.a) + w.b - 1 > r &&
        round_window(w.a, w.b, r, terms, w.rest, count, w.negative, !outer_top, st, &out))
      return true;
    // With every term of the array in the window, a wider one tells no more.
    open = outer_top && !inside;
    return open;
  };
  if (!widen_window(terms, count, first_window, settle)) {
    if (outer_top) return false;  // the value is the outer terms'
    big_vector<char> zeros(static_cast<std::size_t>(digits), '0');
    e_form(false, zeros.data(), zeros.size(), 0, text);
    return true;
  }
  if (open) return false;
  if (digits <= 19) {  // out.r has digits digits: one chunk, no vector
    char chunk_digits[19];
    write_chunk(out.r.convert_to<std::uint64_t>(), chunk_digits, digits);
    e_form(negative, chunk_digits, static_cast<std::size_t>(digits), out.e10, text);
    return true;
  }
  big_vector<char> d;
  decimal_digits(out.r, &d);
  e_form(negative, d.data(), d.size(), out.e10, text);
  return true;
}

}  // namespace

void e_form(bool negative, const char *digits, std::size_t d, std::int64_t e10, char *text) {
  char *out = text;
  if (negative) *out++ = '-';
  *out++ = digits[0];
  if (d > 1) {
    *out++ = '.';
    std::memcpy(out, digits + 1, d - 1);
    out += d - 1;
  }
  // "e%c%02lld" by hand: snprintf costs more than the rest of a short text.
  *out++ = 'e';
  *out++ = e10 < 0 ? '-' : '+';
  const std::uint64_t magnitude =
      e10 < 0 ? 0 - static_cast<std::uint64_t>(e10) : static_cast<std::uint64_t>(e10);
  int count = 2;
  for (std::uint64_t rest = magnitude / 100; rest; rest /= 10) count++;
  write_chunk(magnitude, out, count);
  out[count] = '\0';
}

std::int64_t rounding_window(int digits) {
  // The digits' bits and 64 more: the digits are open only where the
  // value lies within 2^-64 of a rounding boundary, relatively, and a
  // wider window then decides them.
  return static_cast<std::int64_t>(digits) * 3322 / 1000 + 64;
}

std::size_t rounded_text_room(int digits) {
  // Sign, point, "e", the exponent's sign, up to 19 exponent digits, NUL.
  return static_cast<std::size_t>(digits) + 24;
}

conversion rounded_text(const term *terms, std::size_t count, int digits, char *text) {
  return guarded([&] {
    write_text(terms, count, digits, nullptr, text);
    return converted;
  });
}

conversion rounded_text_leading(const term *terms, std::size_t count, std::int64_t rest_top,
                                int digits, char *text, bool *decided) {
  *decided = false;
  return guarded([&] {
    *decided = write_text(terms, count, digits, &rest_top, text);
    return converted;
  });
}
