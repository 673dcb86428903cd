// bits.h's MSVC branches, built by this compiler against msvc/intrin.h, the
// bit scans as Microsoft documents them: what is checked is the header's
// own part, the split into halves and the index turned into a count.
// QV_TEST_MSVC_BITS (64 or 32) picks the target the branch is built for.
#include <cstdint>

#include "bit_scans.h"

// The target's macros as cl sets them, whatever this compiler's headers
// set (MinGW's set _M_X64 or _M_IX86 too), for bits.h alone.
#pragma push_macro("_MSC_VER")
#pragma push_macro("_M_X64")
#pragma push_macro("_M_IX86")
#undef _M_X64
#undef _M_IX86
#define _MSC_VER 1930
#if QV_TEST_MSVC_BITS == 64
#define _M_X64 100
#else
#define _M_IX86 600
#endif
#include "platform/bits.h"
#pragma pop_macro("_M_IX86")
#pragma pop_macro("_M_X64")
#pragma pop_macro("_MSC_VER")

#if QV_TEST_MSVC_BITS == 64
#ifndef QV_BITS_MSVC64
#error "the 64-bit MSVC branch was not picked"
#endif
const bit_scans msvc64_scans = {"msvc64", leading_zeros64, trailing_zeros64};
#else
#ifndef QV_BITS_MSVC32
#error "the 32-bit MSVC branch was not picked"
#endif
const bit_scans msvc32_scans = {"msvc32", leading_zeros64, trailing_zeros64};
#endif
