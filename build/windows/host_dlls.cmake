# MATLAB's two interface DLLs, as the Windows deliverables import from them
# and as the stand-in host provides them.
#
# Import libraries: made by dlltool from build/windows/libmx.def and libmex.def,
# which list both name generations; the linker takes from them only what a
# plug-in calls.
#
# The host itself: the whole host is one DLL, libquorvhost.dll
# (host/runtime), as on Linux, since the mx and mex calls share one call
# state. libmx.dll and libmex.dll hold no code: each exports the names of
# its .def file as forwarders into libquorvhost.dll. A plug-in thus finds every name in the
# DLL MATLAB has it in, and a name imported from the wrong one fails to load.
set(quorvsum_implib_dir ${CMAKE_BINARY_DIR}/implib)
file(MAKE_DIRECTORY ${quorvsum_implib_dir})

# Sets ${out} to the names a .def file exports.
function(quorvsum_def_names def out)
  file(STRINGS ${def} lines)
  set(names "")
  set(in_exports OFF)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "EXPORTS")
      set(in_exports ON)
    elseif(in_exports AND line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      list(APPEND names ${line})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

foreach(dll libmx libmex)
  set(def ${CMAKE_CURRENT_LIST_DIR}/${dll}.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})

  add_custom_command(
    OUTPUT ${quorvsum_implib_dir}/${dll}.a
    COMMAND ${QUORVSUM_DLLTOOL} --input-def ${def} --dllname ${dll}.dll
            --output-lib ${quorvsum_implib_dir}/${dll}.a
    DEPENDS ${def}
    COMMENT "Import library of ${dll}.dll"
    VERBATIM)
  list(APPEND quorvsum_import_libs ${quorvsum_implib_dir}/${dll}.a)

  quorvsum_def_names(${def} names)
  set(forwards "LIBRARY ${dll}.dll\nEXPORTS\n")
  foreach(name IN LISTS names)
    string(APPEND forwards "  ${name} = libquorvhost.${name}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/forward/${dll}.def CONTENT "${forwards}")

  # No code and no C runtime: a forwarder needs neither an entry point nor
  # an import of its own.
  add_library(quorvsum_${dll}_forwarder SHARED ${CMAKE_BINARY_DIR}/forward/${dll}.def)
  set_target_properties(quorvsum_${dll}_forwarder PROPERTIES
    LINKER_LANGUAGE C PREFIX "" OUTPUT_NAME ${dll})
  target_link_options(quorvsum_${dll}_forwarder PRIVATE -nostdlib -Wl,-e,0)
endforeach()
add_custom_target(quorvsum_import_libs DEPENDS ${quorvsum_import_libs})

# The host's printing must be C99's, formatted by MinGW's own printf rather
# than msvcrt's (which prints doubles to 17 digits and NaNs its own way).
target_compile_definitions(quorvhost PRIVATE __USE_MINGW_ANSI_STDIO=1)

# The host is linked with its own static libgcc and libstdc++ (see the
# toolchain files), and host/ exports all its symbols: those of the static
# runtime must stay out of its export table, or every program linking the
# host would get a second definition of them (_Unwind_Resume, ...).
target_link_options(quorvhost PRIVATE -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libsupc++.a)
