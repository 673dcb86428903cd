// Placeholders until the family is built: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

// One fill_row call sets row i of r to NaN, with no argument reduction and no use of c, so a zero
// x gives NaN as well; atan2 ignores both operands.
QV_UNARY(sin) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(cos) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(tan) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(asin) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(acos) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(atan) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_BINARY(atan2) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
