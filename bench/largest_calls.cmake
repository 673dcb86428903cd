# quorvsum-largest (largest_calls.cpp), the largest accepted calls of the
# decimal conversions, the arithmetic functions and quorvmath's
# (largest_math.cpp), in bin/ beside plugins/ of this tree and of the i386
# one, so that each word size runs its own variant; bench/largest_calls.sh
# runs both. It works out its midpoint texts with GMP, and its
# arguments next to multiples of pi/2 with MPFR.
#
# Included from the top-level CMakeLists.txt: the i386 tree builds no other
# benchmark, but it builds the tests' drivers, and this one beside them.
if(NOT QUORVSUM_BENCH AND NOT QUORVSUM_TESTS)
  return()
endif()
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(QUORVSUM_GMP QUIET IMPORTED_TARGET gmp)
  pkg_check_modules(QUORVSUM_LARGEST_MPFR QUIET IMPORTED_TARGET mpfr)
endif()
if(NOT QUORVSUM_GMP_FOUND OR NOT QUORVSUM_LARGEST_MPFR_FOUND)
  message(STATUS "quorvsum-largest: off (needs GMP and MPFR; Debian: libgmp-dev, libmpfr-dev)")
  return()
endif()
add_executable(quorvsum-largest ${CMAKE_CURRENT_LIST_DIR}/largest_calls.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/largest_math.cpp)
target_link_libraries(quorvsum-largest PRIVATE quorvhost_tools PkgConfig::QUORVSUM_GMP
                      PkgConfig::QUORVSUM_LARGEST_MPFR)
set_target_properties(quorvsum-largest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
foreach(variant IN LISTS QUORVSUM_TREE_VARIANTS)
  foreach(fn IN LISTS QUORVSUM_FUNCTIONS)
    if(NOT fn STREQUAL "quorvsum")
      add_dependencies(quorvsum-largest ${fn}_plugin_${variant})
    endif()
  endforeach()
endforeach()
