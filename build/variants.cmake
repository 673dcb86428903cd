# The four deliverables differ only in the switches below; every source file
# reads these switches and nothing else to tell the builds apart.
#
#   QV_NAMES_700          1: link mxCreateDoubleMatrix_700 and
#                            mxGetNumberOfDimensions_700 (the _700 interface)
#   QV_SCALAR_OLD_NAME    1: output 2 is made by mxCreateScalarDouble
#   QV_EARLIER_NORMALIZE  1: the normalizer of the 64-bit release
#   QV_NAN_UNORDERED_TRUE 1: three normalizer tests and the bit-picture test
#                            come out true for a NaN, as the older-interface
#                            builds' compiler evaluated them
#   QV_HOST_SDK_MEX_H     1: take the interface from the host's installed
#                            mex.h instead of our own declarations (Octave)

set(QUORVSUM_VARIANTS mexw32 dll-marker dll-plain mexw64)

# The word size each deliverable runs with. A build tree holds the variants
# of its own word size (QUORVSUM_TREE_VARIANTS): on Linux the 32-bit ones
# are built as i386 code (build/toolchain-i386.cmake, build/i386.cmake),
# as they ship.
function(quorvsum_variant_word_bits variant out)
  if(variant MATCHES "^(mexw32|dll-marker|dll-plain)$")
    set(${out} 32 PARENT_SCOPE)
  elseif(variant MATCHES "^(mexw64|octave)$")
    set(${out} 64 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "unknown quorvsum variant '${variant}'")
  endif()
endfunction()

math(EXPR QUORVSUM_WORD_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
set(QUORVSUM_TREE_VARIANTS "")
foreach(variant IN LISTS QUORVSUM_VARIANTS)
  quorvsum_variant_word_bits(${variant} bits)
  if(bits EQUAL QUORVSUM_WORD_BITS)
    list(APPEND QUORVSUM_TREE_VARIANTS ${variant})
  endif()
endforeach()

function(quorvsum_variant_definitions variant out)
  if(variant STREQUAL "mexw32")
    set(defs QV_NAMES_700=1 QV_SCALAR_OLD_NAME=0 QV_EARLIER_NORMALIZE=0 QV_NAN_UNORDERED_TRUE=0)
  elseif(variant STREQUAL "dll-marker")
    set(defs QV_NAMES_700=0 QV_SCALAR_OLD_NAME=1 QV_EARLIER_NORMALIZE=0 QV_NAN_UNORDERED_TRUE=1)
  elseif(variant STREQUAL "dll-plain")
    set(defs QV_NAMES_700=0 QV_SCALAR_OLD_NAME=0 QV_EARLIER_NORMALIZE=0 QV_NAN_UNORDERED_TRUE=1)
  elseif(variant STREQUAL "mexw64")
    set(defs QV_NAMES_700=1 QV_SCALAR_OLD_NAME=0 QV_EARLIER_NORMALIZE=1 QV_NAN_UNORDERED_TRUE=0)
  elseif(variant STREQUAL "octave")
    # Octave gets the current normalizer with IEEE comparisons, as mexw32.
    set(defs QV_HOST_SDK_MEX_H=1 QV_NAMES_700=0 QV_SCALAR_OLD_NAME=0 QV_EARLIER_NORMALIZE=0 QV_NAN_UNORDERED_TRUE=0)
  else()
    message(FATAL_ERROR "unknown quorvsum variant '${variant}'")
  endif()
  set(${out} ${defs} PARENT_SCOPE)
endfunction()

# What the Windows deliverables add to the switches above: the processor each is built for, the name its entry is exported under,
# its resource script (none: no resource section) and its file name. Each
# lands in plugins/<variant>/ of its build folder, where the runner of that
# build (bin/) looks for a variant's plug-in.
#
# The 32-bit ones export the entry as _mexFunction, the name their hosts
# look up; the 64-bit one as mexFunction.
function(quorvsum_windows_deliverable variant)
  set(build ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  if(variant STREQUAL "mexw32")
    set(arch i686)
    set(entry _mexFunction)
    set(rc "")
    set(file quorvsum.mexw32)
  elseif(variant STREQUAL "dll-marker")
    set(arch i686)
    set(entry _mexFunction)
    set(rc ${build}/marker.rc)
    set(file quorvsum.dll)
  elseif(variant STREQUAL "dll-plain")
    set(arch i686)
    set(entry _mexFunction)
    set(rc "")
    set(file quorvsum.dll)
  elseif(variant STREQUAL "mexw64")
    set(arch x86_64)
    set(entry mexFunction)
    set(rc ${build}/mexw64.rc)
    set(file quorvsum.mexw64)
  else()
    message(FATAL_ERROR "no Windows deliverable for variant '${variant}'")
  endif()
  set(QV_WIN_ARCH ${arch} PARENT_SCOPE)
  set(QV_WIN_ENTRY ${entry} PARENT_SCOPE)
  set(QV_WIN_RC "${rc}" PARENT_SCOPE)
  set(QV_WIN_FILE ${file} PARENT_SCOPE)
endfunction()
