// Square roots of rows: the root of each row's exact value, rounded once.
#include "ops/operand_rows.h"
#include "ops/round_sum.h"
#include "ops/special_values.h"
#include "ops/square_root.h"

namespace {

void sqrt_row(const row_terms &t, const result_rows &r, std::size_t i) {
  // A square root has no real value for minus infinity, so it gives NaN here, as a finite negative
  // value does below.
  if (t.kind == value_nan || t.kind == value_minus_inf) return fill_row(nan_value(), r, i);
  if (t.kind == value_inf) return fill_row(inf_value(1), r, i);
  big_int x;
  std::int64_t base;
  row_value(t, &x, &base);
  if (x.is_zero()) return fill_row(0.0, r, i);
  if (x < 0) return fill_row(nan_value(), r, i);
  scaled v;
  // Needs x > 0, hence the exits above. The root carries spare bits and a sticky flag for any
  // inexact remainder, so nearest_form is the single rounding.
  scaled_root(x, base, static_cast<std::int64_t>(r.mant_length) * r.elem_count, &v);
  nearest_form(v, false, r.mant_length, r.elem_count, r.out + i, r.rows);
}

}  // namespace

conversion sqrt_rows(const operand &a, const result_rows &r) { return each_row(a, r, sqrt_row); }
