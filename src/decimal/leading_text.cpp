// A rounded text from a vector's leading segments: d digits rest on the
// value's top few hundred bits, so a long vector's other segments need
// only a bound, from one pass over them, not terms of their own. The
// bound is proven per call; where it leaves the digits open, the caller
// converts every term as before.
#include <cmath>
#include <limits>

#include "decimal/decimal.h"

namespace {

// The most leading segments read as terms: a bound on their count keeps
// their terms on the stack.
const std::size_t most_leading = 64;

// A bound on every |q[i]|, i in [from, n): their sum in doubles, which
// whatever its rounding is at least each term it adds; not finite where a
// segment is not (or where the sum overflows). Eight sums side by side,
// which the compiler adds a vector at a time.
double magnitude_bound(const double *q, std::size_t from, std::size_t n) {
  double part[8] = {};
  std::size_t i = from;
  for (; i + 8 <= n; i += 8)
    for (int k = 0; k < 8; k++) part[k] += std::fabs(q[i + k]);
  double sum = 0;
  for (; i < n; i++) sum += std::fabs(q[i]);
  for (int k = 0; k < 8; k++) sum += part[k];
  return sum;
}

}  // namespace

conversion leading_rounded_text(const double *q, std::size_t n, std::int64_t mant_length,
                                int digits, char *text, bool *decided) {
  *decided = false;
  // The leading segments span the first window of a rounding below
  // a normal form's top segment, and 64 bits more for the bound on the
  // terms below it; a window that must widen past them leaves the digits
  // open.
  const std::int64_t wanted = rounding_window(digits) + 64;
  const std::size_t lead = static_cast<std::size_t>(wanted / mant_length + 1);
  if (lead >= n || lead > most_leading) return converted;  // the rest would not be short
  const double bound = magnitude_bound(q, lead, n);
  // An Inf or a NaN (or a sum past the range): every segment decides.
  if (!(bound <= std::numeric_limits<double>::max())) return converted;
  // Every later segment is below 2^e before its scale of at most
  // 2^(-lead * L).
  int e = -1074;
  if (bound > 0) std::frexp(bound, &e);
  const std::int64_t rest_top = e - static_cast<std::int64_t>(lead) * mant_length +
                                ceil_log2(n - lead);
  term terms[most_leading];
  std::size_t count;
  if (make_terms(q, lead, mant_length, terms, &count) != value_finite || count == 0)
    return converted;
  return rounded_text_leading(terms, count, rest_top, digits, text, decided);
}
