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
quorvsum_octave_mex(${empty_mex} ${CMAKE_CURRENT_LIST_DIR}/empty_mex.cpp
                    "Building the empty MEX file of the Octave benchmark")

# The argument checks alone, from the gateway's own layers.
set(checks_mex ${QUORVSUM_BENCH_OCTAVE_DIR}/checks_mex.mex)
quorvsum_octave_mex(${checks_mex} ${CMAKE_CURRENT_LIST_DIR}/checks_mex.cpp
                    "Building the argument-check MEX file of the Octave benchmark"
                    gateway gateway/shared)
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
  # quorvmath's timing (math_bench.m) on a few numbers, so that it keeps
  # running.
  add_test(NAME bench.octave_math_smoke
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --quiet --no-history --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); math_bench(100, 1)")
  set_tests_properties(bench.octave_math_smoke PROPERTIES
    PASS_REGULAR_EXPRESSION "'sin'.*per number" FAIL_REGULAR_EXPRESSION "warning:|error")
  # The quorvin matrices' timing and the Hilbert table, small, likewise.
  add_test(NAME bench.octave_matrix_smoke
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --quiet --no-history --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); matrix_bench(8, 1); hilbert_table(8)")
  set_tests_properties(bench.octave_matrix_smoke PROPERTIES
    PASS_REGULAR_EXPRESSION "peer: .*\\| 8 \\| 0\\.0e\\+00 \\|" FAIL_REGULAR_EXPRESSION "warning:|error")
  # The quorvin type's kernel against its peers (packed_bench.m), briefly.
  add_test(NAME bench.octave_packed_smoke
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --quiet --no-history --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); packed_bench(10, 100, 1)")
  set_tests_properties(bench.octave_packed_smoke PROPERTIES
    PASS_REGULAR_EXPRESSION "numbers: quorvpacked.*ratio" FAIL_REGULAR_EXPRESSION "warning:|error")
  # The quorvin type's functions against their plug-in calls
  # (functions_bench.m), briefly.
  add_test(NAME bench.octave_functions_smoke
           COMMAND ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --quiet --no-history --eval
                   "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${CMAKE_CURRENT_LIST_DIR}'); functions_bench(10, 20, 1)")
  set_tests_properties(bench.octave_functions_smoke PROPERTIES
    PASS_REGULAR_EXPRESSION "diff / quorvsub.*ratio" FAIL_REGULAR_EXPRESSION "warning:|error")
endif()
