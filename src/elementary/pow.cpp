// Placeholder until the exponentials land: every row NaN.
#include "elementary/functions.h"
#include "ops/special_values.h"

QV_BINARY(pow) { (void)x; (void)y; (void)c; fill_row(nan_value(), r, i); }
