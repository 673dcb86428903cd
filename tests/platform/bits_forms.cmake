# quorvsum_bits_forms(TARGET ROOT): adds to TARGET the portable bit scans
# and the two cl forms (64- and 32-bit intrinsics, against
# tests/platform/msvc/intrin.h), as objects of their own; ROOT is the
# project's root. Used by the tests and by the Windows check program.
function(quorvsum_bits_forms target root)
  set(dir ${root}/tests/platform)
  target_sources(${target} PRIVATE ${dir}/bits_portable.cpp)
  foreach(bits IN ITEMS 64 32)
    add_library(bits_msvc${bits}_${target} OBJECT ${dir}/bits_msvc.cpp)
    target_compile_definitions(bits_msvc${bits}_${target} PRIVATE QV_TEST_MSVC_BITS=${bits})
    target_include_directories(bits_msvc${bits}_${target} PRIVATE ${dir}/msvc ${dir} ${root}/src)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:bits_msvc${bits}_${target}>)
  endforeach()
  target_include_directories(${target} PRIVATE ${dir} ${root}/src)
endfunction()
