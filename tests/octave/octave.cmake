# Octave's view of the Octave build (build/cmake/octave.cmake): the calls of
# tests/calls/cases.txt (quorvsum) and of tests/windows/<function>_calls.txt
# (every other function) against the stand-in runner, one test per row, and
# the shapes, error display, help and memory handling in Octave itself,
# the quorvin number type's own tests, and quorvshow's figures.
if(NOT TARGET quorvsum_octave)
  return()
endif()
find_program(QUORVSUM_OCTAVE_CLI octave-cli)
if(NOT QUORVSUM_OCTAVE_CLI)
  message(STATUS "Octave tests: octave-cli not found, skipped")
  return()
endif()

set(octave_tests_dir ${CMAKE_CURRENT_LIST_DIR})
# No history: where ~/.local/share/octave does not exist yet (a fresh
# machine), Octave 7 fails to save one on exit and says so on stderr.
set(octave_cli ${QUORVSUM_OCTAVE_CLI} --no-gui --norc --no-history --quiet)
set(octave_path "addpath('${QUORVSUM_OCTAVE_DIR}'); addpath('${octave_tests_dir}');")

# A warning fails them too: Octave builds with DEBUG report a stray mxFree
# that way (release builds stay silent, so test_memory measures as well).
foreach(script IN ITEMS test_shapes test_help test_memory)
  add_test(NAME octave.${script}
           COMMAND ${octave_cli} --eval "${octave_path} ${script}")
  set_tests_properties(octave.${script} PROPERTIES FAIL_REGULAR_EXPRESSION "warning:")
  list(APPEND octave_test_names octave.${script})
endforeach()
# The number type's tests, on its copy in the build folder.
add_test(NAME octave.quorvin COMMAND ${octave_cli} --eval "${octave_path} test_quorvin")
set_tests_properties(octave.quorvin PROPERTIES FAIL_REGULAR_EXPRESSION "warning:")
list(APPEND octave_test_names octave.quorvin)
# quorvshow's figures, read back and printed headless (skipped without gnuplot).
add_test(NAME octave.quorvshow COMMAND ${octave_cli} --eval "${octave_path} test_quorvshow")
set_tests_properties(octave.quorvshow PROPERTIES FAIL_REGULAR_EXPRESSION "warning:"
                     SKIP_RETURN_CODE 77)
list(APPEND octave_test_names octave.quorvshow)
# Need no plug-in: which variant build/matlab/build_quorvsum.m picks on each host,
# and the mex calls it makes there with each compiler (cl's printed).
foreach(script IN ITEMS build_variant build_commands)
  add_test(NAME octave.${script}
           COMMAND ${octave_cli} --eval "addpath('${octave_tests_dir}'); test_${script}")
  list(APPEND octave_test_names octave.${script})
endforeach()
add_test(NAME octave.error_display
         COMMAND bash ${octave_tests_dir}/error_display.sh ${QUORVSUM_OCTAVE_DIR})
list(APPEND octave_test_names octave.error_display)

# One test per row of a case table: octave.calls.NAME for quorvsum's,
# octave.<function>.NAME for the others'. Only the names are taken from the
# table here (its literals hold ';', which a CMake list would split on); the
# driver reads the rows itself.
function(quorvsum_octave_case_tests fn cases prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cases})
  file(READ ${cases} text)
  string(REGEX MATCHALL "\n[ \t]*[A-Za-z0-9_]+[ \t]*\\|" heads "\n${text}")
  set(names ${octave_test_names})
  foreach(head IN LISTS heads)
    string(REGEX REPLACE "[ \t\n|]" "" name "${head}")
    add_test(NAME ${prefix}.${name}
             COMMAND bash ${octave_tests_dir}/compare_case.sh --function ${fn}
                     ${CMAKE_BINARY_DIR}/bin/quorvsum-run ${QUORVSUM_OCTAVE_DIR}
                     ${cases} ${name})
    set_tests_properties(${prefix}.${name} PROPERTIES SKIP_RETURN_CODE 77)
    list(APPEND names ${prefix}.${name})
  endforeach()
  set(octave_test_names ${names} PARENT_SCOPE)
endfunction()
quorvsum_octave_case_tests(quorvsum ${CMAKE_CURRENT_LIST_DIR}/../calls/cases.txt octave.calls)
# Every other function has a table of its own, which the Wine comparison
# runs too.
foreach(fn IN LISTS QUORVSUM_FUNCTIONS)
  if(fn STREQUAL "quorvsum")
    continue()
  endif()
  set(cases ${CMAKE_CURRENT_LIST_DIR}/../windows/${fn}_calls.txt)
  if(NOT EXISTS ${cases})
    message(FATAL_ERROR "${fn} has no table of calls: tests/windows/${fn}_calls.txt")
  endif()
  quorvsum_octave_case_tests(${fn} ${cases} octave.${fn})
endforeach()

set_tests_properties(${octave_test_names} PROPERTIES
  LABELS octave
  ENVIRONMENT OCTAVE_CLI=${QUORVSUM_OCTAVE_CLI})
