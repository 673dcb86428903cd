// The special values of the binary operations, as IEEE arithmetic gives
// them: NaN in, NaN out; Inf - Inf, 0 * Inf, 0 / 0 and Inf / Inf are NaN;
// x / 0 is infinite with x's sign, as the canonical zero has none.
#include "ops/round_sum.h"
#include "ops/special_values.h"

namespace {

bool infinite(value_kind kind) { return kind == value_inf || kind == value_minus_inf; }

// The sign of a row that is not NaN: an infinity's, or its value's.
int sign_of(const row_terms &t) {
  if (t.kind == value_inf) return 1;
  if (t.kind == value_minus_inf) return -1;
  return row_sign(t);
}

bool sum_special(value_kind a, value_kind b, double *first) {
  if (!infinite(a) && !infinite(b)) return false;
  if (infinite(a) && infinite(b) && a != b) *first = nan_value();
  else *first = inf_value(infinite(a) ? (a == value_inf ? 1 : -1) : (b == value_inf ? 1 : -1));
  return true;
}

bool product_special(const row_terms &a, const row_terms &b, double *first) {
  if (!infinite(a.kind) && !infinite(b.kind)) return false;
  const int s = sign_of(a) * sign_of(b);
  *first = s ? inf_value(s) : nan_value();
  return true;
}

// A zero divisor of a finite dividend is the quotient's own to see, once
// it has the divisor's value.
bool quotient_special(const row_terms &a, const row_terms &b, double *first) {
  if (!infinite(a.kind) && !infinite(b.kind)) return false;
  if (infinite(a.kind) && infinite(b.kind)) *first = nan_value();
  else if (infinite(b.kind)) *first = 0;
  else *first = inf_value(sign_of(b) ? sign_of(a) * sign_of(b) : sign_of(a));
  return true;
}

}  // namespace

bool special_result(binary_op op, const row_terms &a, const row_terms &b, double *first) {
  if (a.kind == value_nan || b.kind == value_nan) {
    *first = nan_value();
    return true;
  }
  switch (op) {
    case op_add: return sum_special(a.kind, b.kind, first);
    case op_sub: return sum_special(a.kind, negated(b.kind), first);
    case op_mul: return product_special(a, b, first);
    case op_div: return quotient_special(a, b, first);
  }
  return false;
}
