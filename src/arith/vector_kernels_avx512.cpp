// The AVX-512 forms of the vector kernels (vector_path.h) and of the carry
// lookahead (carry_chain.h), eight segments at a time: the bodies of
// segment_kernels.h, carry_lookahead.h and sign_pass_lanes.h built over
// lanes_avx512.h, under the names kernel_entries.h lists.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith/vector_path.h"

// Without x86 these forms are vector_kernels.cpp's.
#if QV_X86_DISPATCH
#include <immintrin.h>

QV_TARGET_BEGIN(QV_AVX512_FEATURES)
#include "arith/lanes_avx512.h"
#include "arith/segment_kernels.h"
#include "arith/carry_lookahead.h"
#include "arith/sign_pass_lanes.h"

#define QV_KERNEL(name) name##_avx512
#include "arith/kernel_entries.h"
#undef QV_KERNEL
QV_TARGET_END

#endif
