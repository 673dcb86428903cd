# Cross build for 32-bit Windows with Debian's MinGW-w64 (i686-w64-mingw32).
#
# The arithmetic is done in SSE2 registers, as on x86-64: x87 code would
# keep intermediates in 80-bit registers and round differently, so the
# 32-bit deliverables would not print the same traces as the 64-bit one.
# The stack is realigned on entry because the host calling the plug-in may
# keep only the 4-byte alignment of the 32-bit Windows ABI.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORVSUM_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)

set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
