// A rounded text from a vector's leading segments: d digits rest on the
// value's top few hundred bits, so a long vector's other segments need
// only a bound, read from their exponent fields in one pass, not terms of
// their own. The bound is proven per call; where it leaves the digits
// open, the caller converts every term as before.
#include <cstring>

#include "decimal/decimal.h"

namespace {

// The most leading segments read as terms: a bound on their count keeps
// their terms on the stack.
const std::size_t most_leading = 64;

// The largest top 16 bits of |q[i]| for i in [from, n): their exponent
// field bounds every such segment, and reaches 0x7ff0 where one is not
// finite. Signed 16-bit lanes, which SSE2 compares eight at a time.
std::int16_t largest_top_bits(const double *q, std::size_t from, std::size_t n) {
  std::int16_t most = 0;
  for (std::size_t i = from; i < n; i++) {
    std::uint64_t bits;
    std::memcpy(&bits, &q[i], sizeof bits);
    const std::int16_t top = static_cast<std::int16_t>((bits >> 48) & 0x7fff);
    most = top > most ? top : most;
  }
  return most;
}

}  // namespace

conversion leading_rounded_text(const double *q, std::size_t n, std::int64_t mant_length,
                                int digits, char *text, bool *decided) {
  *decided = false;
  // The leading segments span the first window (rounded_text.cpp) below
  // a normal form's top segment, and 64 bits more for the bound on the
  // terms below it; a window that must widen past them leaves the digits
  // open.
  const std::int64_t wanted = static_cast<std::int64_t>(digits) * 3322 / 1000 + 192 + 64;
  const std::size_t lead = static_cast<std::size_t>(wanted / mant_length + 1);
  if (lead >= n || lead > most_leading) return converted;  // the rest would not be short
  const std::int16_t most = largest_top_bits(q, lead, n);
  if (most >= 0x7ff0) return converted;  // an Inf or a NaN: the value is not finite
  // Every later segment is below 2^(field - 1022) (2^-1022 for a
  // subnormal one) before its scale of at least 2^(-lead * L).
  const std::int64_t field = most >> 4 ? static_cast<std::int64_t>(most >> 4) : 1;
  const std::int64_t rest_top = field - 1022 - static_cast<std::int64_t>(lead) * mant_length +
                                ceil_log2(n - lead);
  term terms[most_leading];
  std::size_t count;
  if (make_terms(q, lead, mant_length, terms, &count) != value_finite || count == 0)
    return converted;
  return rounded_text_leading(terms, count, rest_top, digits, text, decided);
}
