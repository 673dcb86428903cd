// a (op) b, row by row: special values by IEEE's rules, sums as one
// rounding of both operands' terms, products and quotients from the
// operands' exact values.
#include "ops/operand_rows.h"
#include "ops/round_sum.h"
#include "ops/special_values.h"

namespace {

// Scratch of a call: both operands' rows and the merged terms.
struct binary_room {
  row_room a, b;
  big_vector<term> merged;
};

void sum_row(const row_terms &a, const row_terms &b, bool subtract, binary_room *room,
             const result_rows &r, std::size_t i) {
  const term_list lists[2] = {{a.terms, a.count, false}, {b.terms, b.count, subtract}};
  if (a.count + b.count > 0 && round_fixed_sum(lists, 2, r, i)) return;
  const std::size_t count = merge_terms(a, b, subtract, room->merged.data());
  round_sum(room->merged.data(), count, r, i);
}

void product_row(const row_terms &a, const row_terms &b, const result_rows &r, std::size_t i) {
  big_int x, y;
  std::int64_t bx, by;
  row_value(a, &x, &bx);
  row_value(b, &y, &by);
  // A zero product is +0 here: nearest_form takes only positive values,
  // and reads the lowest set bit of one below its grid.
  if (x.is_zero() || y.is_zero()) return fill_row(0.0, r, i);
  scaled v;
  v.x = product(abs(x), abs(y));
  v.z = bx + by;
  nearest_form(v, (x < 0) != (y < 0), r.mant_length, r.elem_count, r.out + i, r.rows);
}

void quotient_row(const row_terms &a, const row_terms &b, const result_rows &r, std::size_t i) {
  big_int x, y;
  std::int64_t bx, by;
  row_value(a, &x, &bx);
  row_value(b, &y, &by);
  if (y.is_zero()) return fill_row(x.is_zero() ? nan_value() : inf_value(x < 0 ? -1 : 1), r, i);
  if (x.is_zero()) return fill_row(0.0, r, i);
  scaled v;
  scaled_quotient(abs(x), abs(y), static_cast<std::int64_t>(r.mant_length) * r.elem_count, &v);
  v.z += bx - by;
  nearest_form(v, (x < 0) != (y < 0), r.mant_length, r.elem_count, r.out + i, r.rows);
}

void binary_row(binary_op op, const row_terms &a, const row_terms &b, binary_room *room,
                const result_rows &r, std::size_t i) {
  double first;
  if (special_result(op, a, b, &first)) return fill_row(first, r, i);
  if (op == op_add || op == op_sub) return sum_row(a, b, op == op_sub, room, r, i);
  if (op == op_mul) return product_row(a, b, r, i);
  quotient_row(a, b, r, i);
}

}  // namespace

conversion binary_rows(binary_op op, const operand &a, const operand &b, const result_rows &r) {
  return row_shares(r.rows, share_rows, [&](std::size_t first, std::size_t last) {
    binary_room room;
    make_room(a, &room.a);
    make_room(b, &room.b);
    room.merged.resize(a.cols + b.cols);
    for (std::size_t i = first; i < last; i++)
      binary_row(op, read_row(a, i, &room.a), read_row(b, i, &room.b), &room, r, i);
    return converted;
  });
}
