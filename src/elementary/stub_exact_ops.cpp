// Placeholders until the family is built: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

// Each function here writes NaN to row i of r through fill_row without reading its operands, so
// zeros and infinities give NaN too.
QV_UNARY(floor) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(ceil) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(round) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_UNARY(fix) { (void)x; (void)c; fill_row(nan_value(), r, i); }
QV_BINARY(mod) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
QV_BINARY(rem) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
QV_INTEGER(ldexp) { (void)x; (void)k; (void)c; fill_row(nan_value(), r, i); }
// The exponent is stored as 0, so *e holds a defined value beside the NaN; e must not be null.
void frexp_row(const math_arg &x, const result_rows &r, std::size_t i, double *e) { (void)x; *e = 0; fill_row(nan_value(), r, i); }
