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
//   QV_ALWAYS_INLINE       inline, and inlined even where the compiler
//                          would rather not
//   has_sse41(), has_avx2()
//   vector_path, native_path()   the paths the arithmetic's stages can
//                          take, and the one this processor takes
//
// A new feature is a new has_ function: GCC's name for it, and under MSVC
// the CPUID bit that announces it and the register state the system must
// save for it. FMA: leaf 1 ECX bit 12, xcr0_avx. AVX-512 F, DQ, BW, VL:
// leaf 7 EBX bits 16, 17, 30, 31, xcr0_avx512.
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

#if defined(__GNUC__) || defined(__clang__)
#define QV_TARGET(features) __attribute__((target(features)))
#define QV_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define QV_TARGET(features)
#define QV_ALWAYS_INLINE __forceinline
#else
#define QV_TARGET(features)
#define QV_ALWAYS_INLINE inline
#endif

#if QV_CPU_MSVC
// CPUID's output registers, as __cpuidex stores them.
enum { cpuid_eax, cpuid_ebx, cpuid_ecx, cpuid_edx };
// XCR0's bits for the register state of a feature: SSE's XMM, AVX's upper
// YMM halves, AVX-512's mask and upper ZMM registers besides.
enum : unsigned { xcr0_avx = 0x6, xcr0_avx512 = 0xe6 };

// Whether bit `bit` of register reg of CPUID leaf (subleaf 0) is set.
static inline bool cpuid_bit(int leaf, int reg, int bit) {
  int r[4];
  __cpuid(r, 0);  // the highest leaf there is
  if (r[cpuid_eax] < leaf) return false;
  __cpuidex(r, leaf, 0);
  return ((static_cast<unsigned>(r[reg]) >> bit) & 1) != 0;
}

// Whether the system saves all of the register state in xcr0 on a
// context switch; without that the feature's instructions fault.
static inline bool system_saves(unsigned xcr0) {
  if (!cpuid_bit(1, cpuid_ecx, 27)) return false;  // OSXSAVE: XGETBV is there
  return (_xgetbv(0) & xcr0) == xcr0;
}
#endif

// SSE4.1: rounding to an integer in one instruction.
static inline bool has_sse41() {
#if QV_CPU_GNU
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse4.1");
#elif QV_CPU_MSVC
  return cpuid_bit(1, cpuid_ecx, 19);
#else
  return false;
#endif
}

// AVX2, where the system saves the YMM registers (GCC's answer checks
// that too).
static inline bool has_avx2() {
#if QV_CPU_GNU
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#elif QV_CPU_MSVC
  return cpuid_bit(7, cpuid_ebx, 5) && system_saves(xcr0_avx);
#else
  return false;
#endif
}

// The paths the arithmetic's per-segment work can take: one segment at a
// time, or four at a time with AVX2 (src/arith/vector_path.h).
enum class vector_path { scalar, avx2 };

// AVX2 where this processor has it, else the scalar path.
static inline vector_path native_path() {
  return has_avx2() ? vector_path::avx2 : vector_path::scalar;
}

#endif
