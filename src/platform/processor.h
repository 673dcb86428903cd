// What this processor can run, asked at run time, and the attributes of the
// code that is picked by the answer. The baseline code runs everywhere; a
// function built for a feature is called only where the feature is there.
//
//   QV_X86_DISPATCH        1 on x86 (GCC, clang or MSVC), where code for
//                          features beyond the baseline is built; else 0
//                          and no feature is ever there
//   QV_TARGET("avx2")      before such a function: the features its code
//                          uses (GCC and clang; MSVC needs none for
//                          intrinsics)
//   QV_TARGET_BEGIN(features), QV_TARGET_END
//                          around a stretch of a file (templates
//                          included): every function defined in it is
//                          built for the features
//   QV_ALWAYS_INLINE       inline, and inlined even where the compiler
//                          would rather not
//   ask_cpu(), sse41_in(), fma_in(), avx2_in(), avx512_in()
//                          what the processor reports, asked once, and
//                          whether a feature is in it (the arithmetic
//                          picks its kernels by them once a process:
//                          src/arith/kernel_tables.cpp)
//
// A new feature is a new _in function over what ask_cpu() reports: GCC's
// name for it, and under MSVC the CPUID bit that announces it and the
// register state the system must save for it.
#ifndef QUORVSUM_PLATFORM_PROCESSOR_H
#define QUORVSUM_PLATFORM_PROCESSOR_H

// How features are asked for: CPUID itself under MSVC's runtime (clang-cl
// included, which does not link the builtin's support code), else GCC's
// and clang's builtin.
#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define QV_CPU_MSVC 1
#define QV_CPU_GNU 0
#elif defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QV_CPU_MSVC 0
#define QV_CPU_GNU 1
#else
#define QV_CPU_MSVC 0
#define QV_CPU_GNU 0
#endif
#define QV_X86_DISPATCH (QV_CPU_MSVC || QV_CPU_GNU)

// The features of the AVX-512 path, as QV_TARGET and QV_TARGET_BEGIN take
// them.
#define QV_AVX512_FEATURES "avx512f,avx512dq,avx512bw,avx512vl"

#define QV_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define QV_TARGET(features) __attribute__((target(features)))
#define QV_TARGET_BEGIN(features) \
  QV_PRAGMA(clang attribute push(__attribute__((target(features))), apply_to = function))
#define QV_TARGET_END QV_PRAGMA(clang attribute pop)
#define QV_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(__GNUC__)
#define QV_TARGET(features) __attribute__((target(features)))
#define QV_TARGET_BEGIN(features) QV_PRAGMA(GCC push_options) QV_PRAGMA(GCC target(features))
#define QV_TARGET_END QV_PRAGMA(GCC pop_options)
#define QV_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define QV_TARGET(features)
#define QV_TARGET_BEGIN(features)
#define QV_TARGET_END
#define QV_ALWAYS_INLINE __forceinline
#else
#define QV_TARGET(features)
#define QV_TARGET_BEGIN(features)
#define QV_TARGET_END
#define QV_ALWAYS_INLINE inline
#endif

// What the processor says about itself, asked once for all the features
// a caller wants to know: under MSVC the CPUID leaves and XCR0 (each CPUID
// costs a trip to the hypervisor in a virtual machine), under GCC and
// clang the builtin's table, which it fills once.
#if QV_CPU_MSVC
// CPUID's output registers, as __cpuidex stores them.
enum { cpuid_eax, cpuid_ebx, cpuid_ecx, cpuid_edx };
// XCR0's bits for the register state of a feature: SSE's XMM, AVX's upper
// YMM halves, AVX-512's mask and upper ZMM registers besides.
enum : unsigned { xcr0_avx = 0x6, xcr0_avx512 = 0xe6 };

struct cpu_report {
  unsigned leaf1_ecx, leaf7_ebx, xcr0;
};

static inline cpu_report ask_cpu() {
  cpu_report c{0, 0, 0};
  int r[4];
  __cpuid(r, 0);  // the highest leaf there is
  const int highest = r[cpuid_eax];
  __cpuidex(r, 1, 0);
  c.leaf1_ecx = static_cast<unsigned>(r[cpuid_ecx]);
  if (highest >= 7) {
    __cpuidex(r, 7, 0);
    c.leaf7_ebx = static_cast<unsigned>(r[cpuid_ebx]);
  }
  // OSXSAVE: XGETBV is there, and with it what the system saves on a
  // context switch; without that a feature's instructions fault.
  if ((c.leaf1_ecx >> 27) & 1) c.xcr0 = static_cast<unsigned>(_xgetbv(0));
  return c;
}

static inline bool bit_of(unsigned word, int bit) { return ((word >> bit) & 1) != 0; }
static inline bool system_saves(const cpu_report &c, unsigned state) {
  return (c.xcr0 & state) == state;
}
#else
struct cpu_report {};
static inline cpu_report ask_cpu() {
#if QV_CPU_GNU
  __builtin_cpu_init();
#endif
  return {};
}
#endif

// SSE4.1: rounding to an integer in one instruction.
static inline bool sse41_in(const cpu_report &c) {
#if QV_CPU_GNU
  (void)c;
  return __builtin_cpu_supports("sse4.1");
#elif QV_CPU_MSVC
  return bit_of(c.leaf1_ecx, 19);
#else
  (void)c;
  return false;
#endif
}

// Fused multiply-add on doubles (FMA3), where the system saves the YMM
// registers its instructions use.
static inline bool fma_in(const cpu_report &c) {
#if QV_CPU_GNU
  (void)c;
  return __builtin_cpu_supports("fma");
#elif QV_CPU_MSVC
  return bit_of(c.leaf1_ecx, 12) && system_saves(c, xcr0_avx);
#else
  (void)c;
  return false;
#endif
}

// AVX2, where the system saves the YMM registers (GCC's answer checks
// that too).
static inline bool avx2_in(const cpu_report &c) {
#if QV_CPU_GNU
  (void)c;
  return __builtin_cpu_supports("avx2");
#elif QV_CPU_MSVC
  return bit_of(c.leaf7_ebx, 5) && system_saves(c, xcr0_avx);
#else
  (void)c;
  return false;
#endif
}

// AVX-512 F, DQ, BW and VL together, where the system saves the mask and
// ZMM registers.
static inline bool avx512_in(const cpu_report &c) {
#if QV_CPU_GNU
  (void)c;
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#elif QV_CPU_MSVC
  return bit_of(c.leaf7_ebx, 16) && bit_of(c.leaf7_ebx, 17) && bit_of(c.leaf7_ebx, 30) &&
         bit_of(c.leaf7_ebx, 31) && system_saves(c, xcr0_avx512);
#else
  (void)c;
  return false;
#endif
}

#endif
