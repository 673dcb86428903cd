# What the two MinGW-w64 toolchain files share; QUORVSUM_MINGW_TRIPLE names
# the target. The compilers are Debian's default (win32 thread model), which
# needs no threading DLL at run time.
set(CMAKE_C_COMPILER ${QUORVSUM_MINGW_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVSUM_MINGW_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${QUORVSUM_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVSUM_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tools that make the import libraries and read the binaries back.
set(QUORVSUM_DLLTOOL ${QUORVSUM_MINGW_TRIPLE}-dlltool)
set(QUORVSUM_OBJCOPY ${QUORVSUM_MINGW_TRIPLE}-objcopy)

# Every binary carries its own copy of libgcc and libstdc++: a MATLAB
# installation has no MinGW runtime DLLs to offer.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
