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
