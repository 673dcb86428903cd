// Placeholders until the family is built: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

// The result does not depend on x: row i of r gets NaN inside and outside the domains of acosh and
// atanh alike.
QV_UNARY(sinh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(cosh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(tanh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(asinh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(acosh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(atanh) { (void)x; (void)c; fill_row(nan_value(), r, i); }
