# The plug-ins for GNU Octave: octave/<function>.mex in the build folder
# for each function of src/functions.txt, made by mkoctfile --mex from the
# function's entry and its layers, compiled once with the "octave"
# switches, and beside them the package's .m files (package/inst): the
# help text <function>.m of each (Octave takes a function's help from the
# .m file next to its .mex), the arithmetic's shared page quorvarith.m and
# the number type quorvin (@quorvin, plain .m code on them). The target
# quorvsum_octave builds them all.
#
# Included from the top-level CMakeLists.txt after src/, whose functions it
# uses, and before tests/, whose Octave tests look for quorvsum_octave.

find_program(QUORVSUM_MKOCTFILE mkoctfile)
if(QUORVSUM_MKOCTFILE)
  set(quorvsum_octave_default ON)
else()
  set(quorvsum_octave_default OFF)
endif()
option(QUORVSUM_OCTAVE "Build the plug-in for GNU Octave (needs mkoctfile)"
       ${quorvsum_octave_default})

if(NOT QUORVSUM_MKOCTFILE)
  message(STATUS "Octave plug-ins: mkoctfile not found, skipped "
                 "(Debian: octave-dev)")
  return()
endif()
if(NOT QUORVSUM_OCTAVE)
  message(STATUS "Octave plug-ins: off")
  return()
endif()

set(QUORVSUM_OCTAVE_DIR ${CMAKE_BINARY_DIR}/octave)
# mkoctfile takes the compiler flags from CXXFLAGS in its environment, and
# that replaces its own defaults: keep those, then add the project's warning
# set (with -Werror when asked) and -ffp-contract=off, the language level,
# and the encoding of the octave variant's trace texts (build/variants.txt).
# Only these options are taken over: a sanitizer, say, would need its
# runtime inside Octave to load. Octave's headers compile clean under the
# full warning set, so nothing is silenced.
execute_process(COMMAND ${QUORVSUM_MKOCTFILE} -p CXXFLAGS
                OUTPUT_VARIABLE quorvsum_octave_cxxflags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_directory_property(quorvsum_warning_options DIRECTORY ${CMAKE_SOURCE_DIR}
                       COMPILE_OPTIONS)
list(FILTER quorvsum_warning_options INCLUDE REGEX "^-W|^-ffp-contract")
list(JOIN quorvsum_warning_options " " quorvsum_warning_options)
quorvsum_variant_charset(octave quorvsum_octave_charset)
string(APPEND quorvsum_octave_cxxflags
       " -std=c++17 ${quorvsum_warning_options} ${quorvsum_octave_charset}")
# Boost's headers (the decimal conversions) are in the compiler's own
# folder on Debian; elsewhere they are named, as system headers.
if(NOT QUORVSUM_BOOST_INCLUDE_DIR IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  string(APPEND quorvsum_octave_cxxflags " -isystem ${QUORVSUM_BOOST_INCLUDE_DIR}")
endif()

# Octave's own mex.h declares the interface.
quorvsum_variant_definitions(octave quorvsum_octave_defs)
list(PREPEND quorvsum_octave_defs QV_HOST_SDK_MEX_H=1)
list(TRANSFORM quorvsum_octave_defs PREPEND -D)
file(GLOB quorvsum_octave_headers CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*/*.h ${CMAKE_SOURCE_DIR}/src/*/*/*.h)

# Each layer is one static library of the octave variant, compiled as
# mkoctfile --mex compiles a source (its preprocessor, include and compiler
# flags, MEX_DEBUG, position-independent code) with the flags above; each
# function's plug-in is then linked by mkoctfile from its entry and the
# libraries of its layers, so no source is compiled twice.
foreach(what IN ITEMS CPPFLAGS INCFLAGS)
  execute_process(COMMAND ${QUORVSUM_MKOCTFILE} -p ${what}
                  OUTPUT_VARIABLE quorvsum_octave_${what} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
separate_arguments(quorvsum_octave_compile UNIX_COMMAND
  "${quorvsum_octave_CPPFLAGS} ${quorvsum_octave_INCFLAGS} ${quorvsum_octave_cxxflags}")
foreach(layer IN LISTS QUORVSUM_LAYERS)
  quorvsum_layer_target(${layer} octave target)
  quorvsum_layer_sources(${layer} sources)
  add_library(${target} STATIC EXCLUDE_FROM_ALL ${sources})
  quorvsum_variant_target(${target} octave)
  target_compile_definitions(${target} PRIVATE QV_HOST_SDK_MEX_H=1 MEX_DEBUG)
  # mkoctfile defines no NDEBUG, which the build type adds: Boost's checks
  # stay in, as in a plug-in that mkoctfile compiles.
  target_compile_options(${target} PRIVATE ${quorvsum_octave_compile} -UNDEBUG)
endforeach()

# The command line lives in this file, rewritten only when it changes: a
# new flag or switch then relinks the plug-in like a changed source does.
set(quorvsum_octave_stamp ${CMAKE_CURRENT_BINARY_DIR}/quorvsum_octave.flags)
file(CONFIGURE OUTPUT ${quorvsum_octave_stamp}
     CONTENT "${quorvsum_octave_cxxflags}\n${quorvsum_octave_defs}\n"
     @ONLY)

# quorvsum_octave_mex(MEX SOURCE COMMENT LAYER... [DEFINES D...]): the MEX
# file MEX made by mkoctfile --mex from SOURCE, with the flags above and
# the definitions D, linked with the octave libraries of the layers LAYER
# (folders of src/, callers first).
function(quorvsum_octave_mex mex source comment)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "DEFINES")
  quorvsum_layer_targets(octave targets ${arg_UNPARSED_ARGUMENTS})
  list(TRANSFORM targets REPLACE "^(.+)$" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE archives)
  get_filename_component(folder ${mex} DIRECTORY)
  add_custom_command(
    OUTPUT ${mex}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env "CXXFLAGS=${quorvsum_octave_cxxflags}"
            ${QUORVSUM_MKOCTFILE} --mex -pthread -o ${mex}
            -I${CMAKE_SOURCE_DIR}/src ${quorvsum_octave_defs} ${arg_DEFINES}
            ${source} ${archives}
    DEPENDS ${source} ${targets} ${quorvsum_octave_stamp} ${quorvsum_octave_headers}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "${comment}"
    VERBATIM)
endfunction()

set(quorvsum_octave_files "")
foreach(fn IN LISTS QUORVSUM_FUNCTIONS)
  set(mex ${QUORVSUM_OCTAVE_DIR}/${fn}.mex)
  quorvsum_function(${fn} entry entry)
  quorvsum_function(${fn} layers layers)
  quorvsum_octave_mex(${mex} ${QUORVSUM_ENTRY_SOURCE} "Linking the Octave plug-in octave/${fn}.mex"
                      ${layers} DEFINES -DQV_ENTRY=${entry})
  list(APPEND quorvsum_octave_files ${mex})
endforeach()
# The help texts and the type, with the version and the limits in them
# (build/inst).
file(GLOB_RECURSE quorvsum_octave_m_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/package/inst/*)
set(quorvsum_octave_inst ${CMAKE_CURRENT_BINARY_DIR}/quorvsum_octave_inst.stamp)
add_custom_command(
  OUTPUT ${quorvsum_octave_inst}
  COMMAND ${CMAKE_SOURCE_DIR}/build/inst ${QUORVSUM_OCTAVE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${quorvsum_octave_inst}
  DEPENDS ${quorvsum_octave_m_files} ${CMAKE_SOURCE_DIR}/build/inst ${CMAKE_SOURCE_DIR}/VERSION
          ${CMAKE_SOURCE_DIR}/src/gateway/shared/limits.h
  COMMENT "Writing the help texts and the type into octave/"
  VERBATIM)

add_custom_target(quorvsum_octave ALL DEPENDS ${quorvsum_octave_files} ${quorvsum_octave_inst})
list(JOIN QUORVSUM_FUNCTIONS ", " quorvsum_octave_names)
message(STATUS "Octave plug-ins: ${quorvsum_octave_names} in ${QUORVSUM_OCTAVE_DIR}")
