// The exact sign of a - b, row by row: the sign of both operands' terms
// together, b's negated, which the leading cluster not cancelling gives.
#include "ops/operand_rows.h"
#include "ops/special_values.h"

namespace {

// Where a row that is not NaN stands: below every finite number (-1),
// among them (0), or above them (1).
int rank(value_kind kind) { return kind == value_inf ? 1 : kind == value_minus_inf ? -1 : 0; }

double compare_row(const row_terms &a, const row_terms &b, term *merged) {
  if (a.kind == value_nan || b.kind == value_nan) return nan_value();
  const int ra = rank(a.kind), rb = rank(b.kind);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra != 0) return 0;  // equal infinities
  return rest_sign(merged, 0, merge_terms(a, b, true, merged));
}

}  // namespace

conversion compare_rows(const operand &a, const operand &b, double *out, std::size_t rows) {
  return row_shares(rows, share_rows, [&](std::size_t first, std::size_t last) {
    row_room room_a, room_b;
    make_room(a, &room_a);
    make_room(b, &room_b);
    big_vector<term> merged(a.cols + b.cols);
    for (std::size_t i = first; i < last; i++)
      out[i] = compare_row(read_row(a, i, &room_a), read_row(b, i, &room_b), merged.data());
    return converted;
  });
}
