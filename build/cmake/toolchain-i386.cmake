# Linux i386 build of the 32-bit deliverables' code, with Debian's
# g++-multilib: the plug-ins, the stand-in host, the runner and the tests run
# with a 32-bit size_t, long and pointer, as the 32-bit Windows builds do.
#
# As in build/windows/toolchain-mingw32.cmake, the arithmetic is done in SSE2
# registers: x87 code would keep intermediates in 80-bit registers and round
# differently from every other build.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-m32")
endforeach()

# Libraries, CMake packages (GoogleTest) and pkg-config files (MPFR) come
# from Debian's i386 multiarch folders, not the machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")
