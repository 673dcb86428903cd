// Operand rows as terms: gathered from the host's column order, then read
// as quorv2str reads a vector.
#include <algorithm>
#include <cstdint>

#include "ops/operand_rows.h"
#include "ops/slot_sum.h"

// Sized once per operand: read_row writes x.cols entries into each buffer without growing it.
void make_room(const operand &x, row_room *room) {
  room->row.resize(x.cols);
  room->terms.resize(x.cols);
}

row_terms read_row(const operand &x, std::size_t i, row_room *room) {
  const std::size_t r = x.rows == 1 ? 0 : i;
  double *row = room->row.data();
  // With 3 rows, row 1 is gathered from data[1], data[4], data[7] and so on.
  for (std::size_t k = 0; k < x.cols; k++) row[k] = x.data[r + k * x.rows];
  row_terms t;
  // The terms live in room, so the next read into the same room overwrites them.
  t.terms = room->terms.data();
  t.kind = make_terms(row, x.cols, x.mant_length, t.terms, &t.count);
  return t;
}

value_kind negated(value_kind kind) {
  if (kind == value_inf) return value_minus_inf;
  if (kind == value_minus_inf) return value_inf;
  return kind;
}

int row_sign(const row_terms &t) { return rest_sign(t.terms, 0, t.count); }

std::size_t merge_terms(const row_terms &a, const row_terms &b, bool negate_b, term *out) {
  const auto higher = [](const term &x, const term &y) { return term_top(x) > term_top(y); };
  // b keeps the flipped signs afterwards, so its row must be read again before it can serve as b
  // once more.
  if (negate_b)
    for (std::size_t k = 0; k < b.count; k++) b.terms[k].m = -b.terms[k].m;
  std::merge(a.terms, a.terms + a.count, b.terms, b.terms + b.count, out, higher);
  return a.count + b.count;
}

void row_value(const row_terms &t, big_int *a, std::int64_t *base) {
  exact_sum(t.terms, 0, t.count, a, base);
}

template <unsigned bits>
bool fixed_value(const term_list *lists, int n, fixed_int<bits> *a, std::int64_t *base) {
  // Fewer than 2^64 terms below 2^top sum to less than 2^(top + 64), and
  // the slots keep a sign above that.
  enum { slots = bits / 32 };
  std::int64_t top = INT64_MIN, bottom = INT64_MAX;
  std::size_t total = 0;
  for (int l = 0; l < n; l++) {
    total += lists[l].count;
    if (lists[l].count == 0) continue;
    top = std::max(top, term_top(lists[l].terms[0]));
    for (std::size_t k = 0; k < lists[l].count; k++) bottom = std::min(bottom, lists[l].terms[k].p);
  }
  // At most 2^30 terms, each below 2^(bits - 72) in units of 2^bottom, sum to less than 2^(bits -
  // 42), so the top 32-bit slot ends up holding only the sign. With no term at all the subtraction
  // would overflow, hence the need for at least one.
  if (total > (static_cast<std::size_t>(1) << 30) || top - bottom > fixed_reach(bits)) return false;
  std::int64_t slot[slots] = {};
  for (int l = 0; l < n; l++)
    for (std::size_t k = 0; k < lists[l].count; k++)
      add_term_to_slots(slot, lists[l].terms[k], bottom, lists[l].negate);
  std::uint32_t digit[slots];
  slots_value(slot, slots, digit, a);
  *base = bottom;
  return true;
}

// The template's body is visible only here, so a further size needs its own line or it will not
// link.
template bool fixed_value(const term_list *, int, fixed_int<narrow_bits> *, std::int64_t *);
template bool fixed_value(const term_list *, int, fixed_int<wide_bits> *, std::int64_t *);
