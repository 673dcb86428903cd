# What the Windows deliverables add to the switches of build/variants.cmake:
# the processor each is built for, the name its entry is exported under,
# its resource script (none: no resource section) and its file name. Each
# lands in plugins/<variant>/ of its build folder, where the runner of that
# build (bin/) looks for a variant's plug-in.
#
# The 32-bit ones export the entry as _mexFunction, the name their hosts
# look up; the 64-bit one as mexFunction.
function(quorvsum_windows_deliverable variant)
  set(build ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..)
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
