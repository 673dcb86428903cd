// Placeholders until the family is built: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

// Each body hands fill_row a NaN for row i of r and looks at neither x nor c; the casts to void
// only keep unused-parameter warnings quiet.
QV_UNARY(exp) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(expm1) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(exp2) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(exp10) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(log) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(log1p) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(log2) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(log10) { (void)x; (void)c; fill_row(nan_value(), r, i); }
