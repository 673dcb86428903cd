# The Octave half of the suite: the empty MEX file (the host's floor) and
# one that makes only quorvsum's argument checks, built like the plug-in's
# Octave build, and the smoke run of the loop.
# Needs the plug-in's Octave build (build/cmake/octave.cmake) for its flags.
if(NOT TARGET quorvsum_octave)
  message(STATUS "Octave benchmarks: no Octave build of the plug-in, skipped")
  return()
endif()
find_program(QUORVSUM_OCTAVE_CLI octave-cli)

set(QUORVSUM_BENCH_OCTAVE_DIR ${CMAKE_CURRENT_BINARY_DIR}/octave)
set(empty_mex ${QUORVSUM_BENCH_OCTAVE_DIR}/empty_mex.mex)
set(empty_source ${CMAKE_CURRENT_LIST_DIR}/empty_mex.cpp)
add_custom_command(
  OUTPUT ${empty_mex}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVSUM_BENCH_OCTAVE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env "CXXFLAGS=${quorvsum_octave_cxxflags}"
          ${QUORVSUM_MKOCTFILE} --mex -o ${empty_mex} ${empty_source}
  DEPENDS ${empty_source} ${quorvsum_octave_stamp}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Building the empty MEX file of the Octave benchmark"
  VERBATIM)

# The argument checks alone, from the gateway's own layers (the octave
# variant's libraries of build/cmake/octave.cmake).
set(checks_mex ${QUORVSUM_BENCH_OCTAVE_DIR}/checks_mex.mex)
set(checks_source ${CMAKE_CURRENT_LIST_DIR}/checks_mex.cpp)
set(checks_layers "")
set(checks_archives "")
foreach(layer IN ITEMS gateway gateway/shared)
  quorvsum_layer_target(${layer} octave target)
  list(APPEND checks_layers ${target})
  list(APPEND checks_archives $<TARGET_FILE:${target}>)
endforeach()
add_custom_command(
  OUTPUT ${checks_mex}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVSUM_BENCH_OCTAVE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env "CXXFLAGS=${quorvsum_octave_cxxflags}"
          ${QUORVSUM_MKOCTFILE} --mex -o ${checks_mex}
          -I${CMAKE_SOURCE_DIR}/src ${quorvsum_octave_defs} ${checks_source}
          ${checks_archives}
  DEPENDS ${checks_source} ${checks_layers} ${quorvsum_octave_headers} ${quorvsum_octave_stamp}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Building the argument-check MEX file of the Octave benchmark"
  VERBATIM)
add_custom_target(quorvsum_bench_octave ALL DEPENDS ${empty_mex} ${checks_mex})
# The loop calls the plug-in's Octave build as well.
add_dependencies(quorvsum_bench_octave quorvsum_octave)

if(QUORVSUM_TESTS AND QUORVSUM_OCTAVE_CLI)
  set(QUORVSUM_BENCH_OCTAVE_SMOKE ${CMAKE_CURRENT_BINARY_DIR}/octave_smoke.txt)
  add_test(NAME bench.octave_smoke
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --quiet --no-history --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${QUORVSUM_BENCH_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); loop_bench(10, 1, '${QUORVSUM_BENCH_OCTAVE_SMOKE}')")
  set_tests_properties(bench.octave_smoke PROPERTIES
    FIXTURES_SETUP bench_octave FAIL_REGULAR_EXPRESSION "warning:")
endif()
