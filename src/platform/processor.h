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
//   has_sse41(), has_fma(), has_avx2(), has_avx512()
//   vector_path, native_path()   the paths the arithmetic's stages can
//                          take, and the one this processor takes
//
// A new feature is a new has_ function: GCC's name for it, and under MSVC
// the CPUID bit that announces it and the register state the system must
// save for it.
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

// Fused multiply-add on doubles (FMA3), where the system saves the YMM
// registers its instructions use.
static inline bool has_fma() {
#if QV_CPU_GNU
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma");
#elif QV_CPU_MSVC
  return cpuid_bit(1, cpuid_ecx, 12) && system_saves(xcr0_avx);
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

// AVX-512 F, DQ, BW and VL together, where the system saves the mask and
// ZMM registers.
static inline bool has_avx512() {
#if QV_CPU_GNU
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#elif QV_CPU_MSVC
  return cpuid_bit(7, cpuid_ebx, 16) && cpuid_bit(7, cpuid_ebx, 17) &&
         cpuid_bit(7, cpuid_ebx, 30) && cpuid_bit(7, cpuid_ebx, 31) && system_saves(xcr0_avx512);
#else
  return false;
#endif
}

// The paths the arithmetic can take, each one with all the features of
// the one before: one segment at a time (SSE4.1's rounding where the
// processor has it); the same with the carry's addition fused into one
// multiply-add (FMA); per-segment work four segments at a time and the
// carry resolved 64 segments at a time (AVX2, with FMA); the same eight
// segments at a time (AVX-512). See src/arith/vector_path.h.
enum class vector_path { scalar, fma, avx2, avx512 };

// The furthest path this processor can take. AVX2 counts only with FMA
// beside it, as every processor that has AVX2 has.
static inline vector_path native_path() {
  if (!has_fma()) return vector_path::scalar;
  if (!has_avx2()) return vector_path::fma;
  return has_avx512() ? vector_path::avx512 : vector_path::avx2;
}

#endif
