// The limits that more than one function's gateway checks its settings
// against, each named once; the messages are built from these names.
#ifndef QUORVSUM_LIMITS_H
#define QUORVSUM_LIMITS_H

// Twice each must stay an int: quorvsum's results run to 2 * elem_count
// segments, and the raw sum's picture rows are 2 * mant_length wide.
enum { max_elem_count = 1073741823, max_mant_length = 1073741823 };

#endif
