// The sum of every row of an operand, rounded once. The terms of all rows
// go into one accumulator of 32-bit slots that spans every exponent a
// segment can have, each in constant time and in any order, so that the
// sum is exact with neither sorting nor big-integer additions; the slots'
// carries run only every 2^29 terms and at the end.
#include <algorithm>

#include "ops/operand_rows.h"
#include "ops/slot_sum.h"
#include "ops/special_values.h"

namespace {

const std::size_t flush_every = static_cast<std::size_t>(1) << 29;

// What the rows' non-finite segments make of the sum, NaN first.
struct specials {
  bool nan = false, plus_inf = false, minus_inf = false;
};

}  // namespace

conversion total_rows(const operand &a, const result_rows &r) {
  if (a.rows == 0 || a.cols == 0) {  // the empty sum
    fill_row(0.0, r, 0);
    return converted;
  }
  return guarded([&] {
    row_room room;
    make_room(a, &room);
    // Every term lies in [2^bottom, 2^1024): segment k is a double times
    // 2^(-L k), the smallest nonzero one 2^-1074.
    const std::int64_t bottom = -1074 - a.mant_length * static_cast<std::int64_t>(a.cols - 1);
    const std::int64_t span = 1024 - bottom;
    big_vector<std::int64_t> slot(static_cast<std::size_t>(span / 32) + 6, 0);
    specials s;
    std::size_t since_flush = 0;
    for (std::size_t i = 0; i < a.rows; i++) {
      const row_terms t = read_row(a, i, &room);
      s.nan = s.nan || t.kind == value_nan;
      s.plus_inf = s.plus_inf || t.kind == value_inf;
      s.minus_inf = s.minus_inf || t.kind == value_minus_inf;
      for (std::size_t k = 0; k < t.count; k++) add_term_to_slots(slot.data(), t.terms[k], bottom, false);
      since_flush += t.count;
      if (since_flush >= flush_every) {
        run_carries(slot.data(), slot.size());
        since_flush = 0;
      }
    }
    if (s.nan || (s.plus_inf && s.minus_inf)) {
      fill_row(nan_value(), r, 0);
    } else if (s.plus_inf || s.minus_inf) {
      fill_row(inf_value(s.plus_inf ? 1 : -1), r, 0);
    } else {
      scaled v;
      big_vector<std::uint32_t> digit(slot.size());
      slots_value(slot.data(), slot.size(), digit.data(), &v.x);
      v.z = bottom;
      const bool negative = v.x < 0;
      if (negative) v.x = -v.x;
      if (v.x.is_zero()) fill_row(0.0, r, 0);
      else nearest_form(v, negative, r.mant_length, r.elem_count, r.out, r.rows);
    }
    return converted;
  });
}
