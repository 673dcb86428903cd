// bits.h's plain search, which compilers without builtins or intrinsics get.
#define QV_BITS_PORTABLE 1
#include "platform/bits.h"

#include "bit_scans.h"

#ifndef QV_BITS_SEARCH
#error "QV_BITS_PORTABLE did not pick the plain search"
#endif

const bit_scans portable_scans = {"portable", leading_zeros64, trailing_zeros64};
