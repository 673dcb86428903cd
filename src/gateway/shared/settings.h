// The settings every function but quorvsum reads. Each reader that refuses
// its input ends the call through mexErrMsgTxt, and returns false then, for
// hosts whose error call returns.
#ifndef QUORVSUM_SETTINGS_H
#define QUORVSUM_SETTINGS_H

#include "gateway/shared/arguments.h"

// Whether input is a full real double array, with *view its view (its
// data asked for before its dimensions).
bool is_full_real(const mxArray *input, input_view *view);

// A whole number from 1 to most: the first element of a non-empty full
// real double array. Refused with "NAME must be a whole number from 1 to
// MOST" and the note after it, worked out only for a refusal.
bool read_count(const mxArray *input, const char *name, int most, const char *note, int *value);

#endif
