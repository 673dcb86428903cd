// The AVX2 table (kernel_table.h), four segments at a time: the kernels of
// kernel_entries.h built over lanes_avx2.h.
#include "platform/processor.h"

#if QV_X86_DISPATCH
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arith/carry_chain.h"
#include "arith/normalize_steps.h"
#include "arith/vector_path.h"

QV_TARGET_BEGIN("avx2,fma")
#include "arith/lanes_avx2.h"
#include "arith/segment_kernels.h"
#include "arith/carry_lookahead.h"
#include "arith/sign_pass_lanes.h"
#include "arith/kernel_entries.h"
QV_TARGET_END

// AVX2 is taken only with FMA beside it.
static bool avx2_runs_on(const cpu_report &c) { return fma_in(c) && avx2_in(c); }

const kernel_table avx2_kernels = lane_table<lanes_avx2>("avx2", avx2_runs_on);
#endif
