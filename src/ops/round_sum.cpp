// The nearest form of a sum of terms, from its leading terms alone: they
// are summed in a window of bits below the top one, which widens until
// the terms below it can no longer move the value across a point where
// the rounding changes (exact/leading_window.h).
#include "exact/leading_window.h"
#include "ops/round_sum.h"
#include "ops/special_values.h"

namespace mp = boost::multiprecision;

namespace {

// The bit length of 2^drop - f, for 0 < f < 2^drop.
std::int64_t room_length(const big_int &f, std::uint64_t drop) {
  big_int room = 0;
  mp::bit_set(room, static_cast<unsigned>(drop));
  room -= f;
  return bit_length(room);
}

// The value S + rest, with S = +-a * 2^b (a > 0) exact and |rest| < 2^t,
// as v: S's cell of 2^h in the rounding's finest grid, or false when rest
// could still move the value out of it. sigma_of gives rest's sign
// relative to |S| (called only when S sits on a cell's edge).
template <typename sign_of_rest>
bool settle(const big_int &a, std::int64_t b, std::int64_t t, int mant_length, std::int64_t ln,
            sign_of_rest sigma_of, scaled *v) {
  const std::int64_t top = bit_length(a) + b;  // 2^(top-1) <= |S| < 2^top
  if (t > top - 2) return false;  // the value's leading bit is top or top - 1
  // Below half the result's grid, whichever leading bit the value has.
  const std::int64_t lead = top - 1 > mant_length - 1074 ? top - 1 : mant_length - 1074;
  const std::int64_t h = lead - ln - 1;
  if (t > h) return false;
  if (b >= h) {
    v->x = a << static_cast<std::uint64_t>(b - h);
  } else {
    const std::uint64_t drop = static_cast<std::uint64_t>(h - b);
    big_int f;  // S's part below the cell's edge, in units 2^b
    std::int64_t room_bits;  // bit length of the room above f: 2^drop - f
    if (drop > static_cast<std::uint64_t>(bit_length(a))) {
      // S lies wholly below the edge, maybe 2^32 and more cells down (a
      // number read at a large mant_length): f is all of S, and with f
      // below 2^(drop-1) the room has drop bits, so no shift by drop,
      // which a 32-bit integer refuses, is made.
      v->x = 0;
      f = a;
      room_bits = static_cast<std::int64_t>(drop);
    } else {
      v->x = a >> drop;
      f = a - (v->x << drop);
      room_bits = f.is_zero() ? 0 : room_length(f, drop);
    }
    if (!f.is_zero()) {
      // rest keeps the value inside the cell when 2^t <= f * 2^b <= 2^h - 2^t.
      if (bit_length(f) - 1 + b < t || room_bits - 1 + b < t) return false;
      v->z = h;
      v->sticky = true;
      return true;
    }
  }
  v->z = h;
  const int sigma = sigma_of();
  v->sticky = sigma != 0;
  if (sigma < 0) v->x -= 1;
  return true;
}

// The sum in a fixed integer of `bits` bits, exactly: short numbers then
// round with no heap at all.
template <unsigned bits>
bool fixed_sum(const term_list *lists, int n, const result_rows &r, std::size_t i) {
  const std::int64_t ln = static_cast<std::int64_t>(r.mant_length) * r.elem_count;
  scaled_as<fixed_int<bits>> v;
  if (ln > fixed_reach(bits) || !fixed_value(lists, n, &v.x, &v.z)) return false;
  if (v.x.is_zero()) {
    fill_row(0.0, r, i);
    return true;
  }
  const bool negative = v.x < 0;
  if (negative) v.x = -v.x;
  nearest_form(v, negative, r.mant_length, r.elem_count, r.out + i, r.rows);
  return true;
}

}  // namespace

bool round_fixed_sum(const term_list *lists, int n, const result_rows &r, std::size_t i) {
  return fixed_sum<narrow_bits>(lists, n, r, i) || fixed_sum<wide_bits>(lists, n, r, i);
}

void round_sum(const term *terms, std::size_t count, const result_rows &r, std::size_t i) {
  const std::int64_t ln = static_cast<std::int64_t>(r.mant_length) * r.elem_count;
  const term_list all{terms, count, false};
  if (count > 0 && round_fixed_sum(&all, 1, r, i)) return;
  scaled v;
  const auto settle_window = [&](window_sum &w) {
    if (w.rest == count) {
      v.x.swap(w.a);
      v.z = w.b;
      v.sticky = false;
    } else {
      const auto sigma = [&] {
        const int s = rest_sign(terms, w.rest, count);
        return w.negative ? -s : s;
      };
      if (!settle(w.a, w.b, w.rest_top, r.mant_length, ln, sigma, &v)) return false;
    }
    nearest_form(v, w.negative, r.mant_length, r.elem_count, r.out + i, r.rows);
    return true;
  };
  if (!widen_window(terms, count, ln + 64, settle_window)) fill_row(0.0, r, i);
}
