# The tree of the 32-bit variants. On an x86-64 Linux machine their code is
# built and tested as i386 code, as it ships: the same project, configured
# with build/cmake/toolchain-i386.cmake in i386/ of this build folder, built with
# this tree and tested by its ctest. Each runner hands a call in the other
# tree's variants to the other tree's runner (QUORVSUM_OTHER_RUNNER, its
# path from bin/).
#
# Included from the top-level CMakeLists.txt after build/variants.cmake.
set(QUORVSUM_TEST_PREFIX "")
if(QUORVSUM_WORD_BITS EQUAL 32)
  # Test names stay apart from the x86-64 tree's in one ctest run.
  set(QUORVSUM_TEST_PREFIX "i386.")
  return()
endif()
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  return()
endif()
option(QUORVSUM_I386 "Build the 32-bit variants as i386 code beside this tree (needs g++-multilib)" ON)
if(NOT QUORVSUM_I386)
  message(STATUS "32-bit variants: off (mexw32, dll-marker and dll-plain are not built)")
  return()
endif()

include(ExternalProject)
set(QUORVSUM_I386_DIR ${CMAKE_BINARY_DIR}/i386)
set(quorvsum_i386_toolchain ${PROJECT_SOURCE_DIR}/build/cmake/toolchain-i386.cmake)
# A tree configured with another toolchain file (one that moved, say) keeps
# its path in the cache: it starts afresh, configure step and all.
if(EXISTS ${QUORVSUM_I386_DIR}/CMakeCache.txt)
  file(STRINGS ${QUORVSUM_I386_DIR}/CMakeCache.txt quorvsum_i386_cached REGEX "^CMAKE_TOOLCHAIN_FILE:")
  if(NOT quorvsum_i386_cached STREQUAL "CMAKE_TOOLCHAIN_FILE:FILEPATH=${quorvsum_i386_toolchain}")
    file(REMOVE_RECURSE ${QUORVSUM_I386_DIR} ${CMAKE_BINARY_DIR}/quorvsum_i386-prefix)
  endif()
endif()
ExternalProject_Add(quorvsum_i386
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QUORVSUM_I386_DIR}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${quorvsum_i386_toolchain}
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DQUORVSUM_TESTS=${QUORVSUM_TESTS}
    -DQUORVSUM_SANITIZE=${QUORVSUM_SANITIZE}
    -DQUORVSUM_LINE_TABLES=${QUORVSUM_LINE_TABLES}
    -DQUORVSUM_WERROR=${QUORVSUM_WERROR}
    -DQUORVSUM_BENCH=OFF
    -DQUORVSUM_OCTAVE=OFF
    -DQUORVSUM_OTHER_RUNNER=../../bin/quorvsum-run
  INSTALL_COMMAND ""
  # Its own build decides what is out of date.
  BUILD_ALWAYS ON)
set(QUORVSUM_OTHER_RUNNER ../i386/bin/quorvsum-run)

if(QUORVSUM_TESTS)
  set(i386_tests ${CMAKE_BINARY_DIR}/i386_tests.cmake)
  file(WRITE ${i386_tests} "subdirs(\"${QUORVSUM_I386_DIR}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${i386_tests})
endif()
