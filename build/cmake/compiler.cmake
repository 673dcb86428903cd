# The language level and warning set every build of the project uses: the
# Linux tree, the Windows cross builds and the fuzz harness.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# No fused multiply-add: each product is rounded before it is added, in the
# scalar and the vector code alike, on every compiler and processor.
add_compile_options(-ffp-contract=off)

option(QUORVSUM_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(QUORVSUM_WERROR)
  add_compile_options(-Werror)
endif()
