// The nearest form of the accumulator's value, read in place: the words of
// its magnitude near the top, with every word below them as one sticky bit.
#include "dot/accumulator.h"
#include "dot/word_integer.h"
#include "ops/special_values.h"

namespace {

// The magnitude's words of a value whose lowest nonzero word is lz (hi + 1
// for none): for a negative value, -w[lz] there and ~w above, which is
// two's complement negation with its carry stopped at lz.
struct magnitude {
  const accumulator &s;
  bool negative;
  std::int64_t lz;
  word at(std::int64_t k) const {
    if (k < lz) return 0;
    if (k > s.hi) return negative && lz > s.hi && k == s.hi + 1 ? 1 : 0;
    if (!negative) return s.w[k];
    return k == lz ? 0 - s.w[k] : ~s.w[k];
  }
};

template <typename integer>
void round_words(const word *w, std::size_t n, std::int64_t z, bool sticky, bool negative,
                 const result_rows &r, std::size_t i) {
  scaled_as<integer> v;
  set_words(&v.x, w, n);
  v.z = z;
  v.sticky = sticky;
  nearest_form(v, negative, r.mant_length, r.elem_count, r.out + i, r.rows);
}

}  // namespace

void round_accumulator(const accumulator &s, word *scratch, const result_rows &r, std::size_t i) {
  std::int64_t lz = s.lo;
  while (lz <= s.hi && s.w[lz] == 0) lz++;
  const magnitude m{s, s.fill != 0, lz};
  if (!m.negative && lz > s.hi) return fill_row(0.0, r, i);
  std::int64_t top = s.hi + 1;
  while (m.at(top) == 0) top--;
  const std::int64_t keep = static_cast<std::int64_t>(rounding_words(r));
  const std::int64_t bottom = top - keep + 1 > lz ? top - keep + 1 : lz;
  const std::size_t n = static_cast<std::size_t>(top - bottom + 1);
  for (std::size_t k = 0; k < n; k++) scratch[k] = m.at(bottom + static_cast<std::int64_t>(k));
  const std::int64_t z = 64 * (static_cast<std::int64_t>(s.base) + bottom);
  const bool sticky = lz < bottom;
  // A fixed integer holds the words, and the result's bits where the
  // rounding shifts a short value up to them.
  const std::int64_t ln = static_cast<std::int64_t>(r.mant_length) * r.elem_count;
  const std::int64_t run_bits = 64 * static_cast<std::int64_t>(n);
  const std::int64_t bits = run_bits > ln + 2 ? run_bits : ln + 2;
  const bool negative = m.negative;
  if (bits <= narrow_bits)
    return round_words<fixed_int<narrow_bits>>(scratch, n, z, sticky, negative, r, i);
  if (bits <= wide_bits)
    return round_words<fixed_int<wide_bits>>(scratch, n, z, sticky, negative, r, i);
  round_words<big_int>(scratch, n, z, sticky, negative, r, i);
}
