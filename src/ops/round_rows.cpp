// Rows rounded to their nearest form: one rounding of each row's terms.
#include "ops/operand_rows.h"
#include "ops/round_sum.h"
#include "ops/special_values.h"

namespace {

void round_row(const row_terms &t, const result_rows &r, std::size_t i) {
  if (t.kind == value_nan) return fill_row(nan_value(), r, i);
  if (t.kind != value_finite) return fill_row(inf_value(t.kind == value_inf ? 1 : -1), r, i);
  round_sum(t.terms, t.count, r, i);
}

}  // namespace

conversion round_rows(const operand &q, const result_rows &r) { return each_row(q, r, round_row); }
