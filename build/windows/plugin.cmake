# quorvsum_add_deliverable(FUNCTION VARIANT ENTRY RC FILE): the Windows
# plug-in of a function (a row of src/functions.txt) in a variant,
# plugins/VARIANT/FILE, made of the function's entry and the libraries of
# its layers, exporting its entry only, as ENTRY, importing its host calls
# from libmx.dll and libmex.dll, with the resource script RC (or none).
# Every function of a variant gets the variant's entry name and resources:
# they are what the host generation it is built for looks for.
#
# The entry is declared dllexport in mex_api.h, which on 32-bit Windows
# would export it under its plain name beside ENTRY. So the entry is linked
# from an archive whose export directives (.drectve) are removed, and the
# export table comes from a .def file alone.
function(quorvsum_add_deliverable fn variant entry rc file)
  set(target ${fn}_${variant})
  set(code ${fn}_entry_${variant})
  add_library(${code} STATIC $<TARGET_OBJECTS:quorvsum_entry_${fn}_${variant}>)
  add_custom_command(TARGET ${code} POST_BUILD
    COMMAND ${QUORVSUM_OBJCOPY} --remove-section=.drectve $<TARGET_FILE:${code}>
    VERBATIM)
  quorvsum_function_layers(${fn} ${variant} layers)

  set(def ${CMAKE_BINARY_DIR}/entry/${target}.def)
  if(entry STREQUAL "mexFunction")
    set(export "mexFunction")
  else()
    set(export "${entry} = mexFunction")
  endif()
  file(CONFIGURE OUTPUT ${def} CONTENT "EXPORTS\n  ${export}\n")

  add_library(${target} MODULE ${def})
  if(rc)
    target_sources(${target} PRIVATE ${rc})
    # windres finds the files a script names (the manifest) beside it.
    set_source_files_properties(${rc} PROPERTIES
      COMPILE_OPTIONS "--include-dir=${CMAKE_CURRENT_LIST_DIR}")
  endif()
  add_dependencies(${target} quorvsum_import_libs)
  target_link_libraries(${target} PRIVATE
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,${code}>" ${layers} ${quorvsum_import_libs})
  # -s: no symbols or debug information in what ships.
  target_link_options(${target} PRIVATE -s)
  set_target_properties(${target} PROPERTIES
    LINKER_LANGUAGE CXX PREFIX "" OUTPUT_NAME ${file} SUFFIX ""
    LINK_DEPENDS "${quorvsum_import_libs}"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins/${variant})
endfunction()
