// Exact sums of terms, halving the range so that the work follows the
// width of the result rather than the number of terms times it. Sums a
// few limbs wide are added in place instead: the halving makes and frees
// a big integer at every step, which costs more than the sum itself.
#include <algorithm>
#include <cstring>
#include <utility>

#include "exact/exact.h"

namespace {

typedef std::uint64_t word;

// Sums of up to short_terms terms whose width, sign and carries fit in
// short_words words are added in words on the stack; the range is
// measured first, which longer ranges would pay for at every halving.
const int short_words = 16;
const std::size_t short_terms = 64;

// w (width words, two's complement) += m * 2^shift, modulo the words'
// width.
void add_term(word *w, int width, std::int64_t m, std::uint64_t shift) {
  const int at = static_cast<int>(shift / 64);
  const unsigned offset = static_cast<unsigned>(shift % 64);
  const bool negative = m < 0;
  const word low = static_cast<word>(m) << offset;
  const word high = offset ? (static_cast<word>(m) >> (64 - offset)) |
                                 (negative ? ~static_cast<word>(0) << offset : 0)
                           : (negative ? ~static_cast<word>(0) : 0);
  w[at] += low;
  word carry = w[at] < low;
  if (at + 1 == width) return;
  const word before = w[at + 1];
  w[at + 1] = before + high + carry;
  carry = w[at + 1] < before || (carry && w[at + 1] == before);
  // Above, each word gains the sign's extension and the carry: all ones
  // and a carry change nothing, nor do zeros and none.
  for (int k = at + 2; k < width && carry != static_cast<word>(negative); k++) {
    if (negative) {
      carry = w[k] != 0;
      w[k]--;
    } else {
      carry = ++w[k] == 0;
    }
  }
}

// The sum of terms[lo, hi) as *a * 2^*base, base the lowest p, where its
// width fits the words; false otherwise.
bool short_sum(const term *terms, std::size_t lo, std::size_t hi, big_int *a, std::int64_t *base) {
  std::int64_t top = INT64_MIN, low = INT64_MAX;
  for (std::size_t k = lo; k < hi; k++) {
    top = std::max(top, term_top(terms[k]));
    low = std::min(low, terms[k].p);
  }
  // The sum lies below 2^(top + ceil_log2), and a sign bit above it.
  const std::int64_t bits = top - low + ceil_log2(hi - lo) + 1;
  if (bits > 64 * short_words) return false;
  const int width = static_cast<int>((bits + 63) / 64);  // the carries stop there
  word w[short_words] = {};
  for (std::size_t k = lo; k < hi; k++)
    add_term(w, width, terms[k].m, static_cast<std::uint64_t>(terms[k].p - low));
  const bool negative = w[width - 1] >> 63;
  if (negative) {  // its magnitude
    word carry = 1;
    for (int k = 0; k < width; k++) {
      w[k] = ~w[k] + carry;
      carry = carry && w[k] == 0;
    }
  }
  int used = width;
  while (used > 0 && w[used - 1] == 0) used--;
  // The words' bytes are the limbs' bytes, lowest first, whatever the
  // limbs' width.
  const unsigned limbs =
      static_cast<unsigned>(used * sizeof(word) / sizeof(boost::multiprecision::limb_type));
  *a = 0;
  if (limbs) {
    a->backend().resize(limbs, limbs);
    std::memcpy(a->backend().limbs(), w, static_cast<std::size_t>(used) * sizeof(word));
    a->backend().normalize();
    if (negative) a->backend().negate();
  }
  *base = low;
  return true;
}

}  // namespace

void exact_sum(const term *terms, std::size_t lo, std::size_t hi, big_int *a,
               std::int64_t *base) {
  if (hi - lo <= 1) {
    *a = hi > lo ? terms[lo].m : 0;
    *base = hi > lo ? terms[lo].p : 0;
    return;
  }
  if (hi - lo <= short_terms && short_sum(terms, lo, hi, a, base)) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  big_int b;
  std::int64_t b_base;
  exact_sum(terms, lo, mid, a, base);
  exact_sum(terms, mid, hi, &b, &b_base);
  if (a->is_zero()) {
    a->swap(b);
    *base = b_base;
    return;
  }
  if (b.is_zero()) return;
  if (*base > b_base) {
    *a <<= static_cast<std::uint64_t>(*base - b_base);
    *base = b_base;
  } else if (b_base > *base) {
    b <<= static_cast<std::uint64_t>(b_base - *base);
  }
  *a += b;
}
