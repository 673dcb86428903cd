// Placeholders until the family is built: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

QV_UNARY(cbrt) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_BINARY(pow) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
QV_BINARY(hypot) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
QV_INTEGER(pown) { (void)x; (void)k; (void)c; fill_row(nan_value(), r, i); }
QV_INTEGER(nthroot) { (void)x; (void)k; (void)c; fill_row(nan_value(), r, i); }
