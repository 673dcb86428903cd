// Forced into every file of an MSVC build (cl /FI, build/matlab/build_quorvsum.m):
// no multiply and add is fused into one operation, so each product is
// rounded before it is added, as -ffp-contract=off makes GCC and clang do.
// cl's /fp:precise forbids it by default only from Visual Studio 2022 on;
// the pragma forbids it under every version and /arch.
#ifndef QUORVSUM_PLATFORM_NO_CONTRACTION_H
#define QUORVSUM_PLATFORM_NO_CONTRACTION_H

#if defined(_MSC_VER) && !defined(__clang__)
#pragma fp_contract(off)
#endif

#endif
