# Cross build for 64-bit Windows with Debian's MinGW-w64 (x86_64-w64-mingw32).
# x86-64 does its double arithmetic in SSE2 already.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUORVSUM_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
