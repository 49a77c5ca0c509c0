# The documents module (common/batchrun): the PDF report and the workbook,
# loaded by the programs only for a run that writes one of them.

# The module's imports: what it takes from the program that loads it. The
# programs link in and export only these of their own symbols: a dynamic
# list, and a linker script naming them as needed.
set(VANTRELL_DOCUMENTS_IMPORTS ${PROJECT_BINARY_DIR}/vantrell-documents.imports)
set(VANTRELL_DOCUMENTS_EXTERN ${PROJECT_BINARY_DIR}/vantrell-documents-imports.ld)

# vantrell_documents_imports(MODULE) lists MODULE's undefined symbols after
# each build of it.
function(vantrell_documents_imports module)
  add_custom_command(
    OUTPUT ${VANTRELL_DOCUMENTS_IMPORTS} ${VANTRELL_DOCUMENTS_EXTERN}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:${module}>
            -DLIST=${VANTRELL_DOCUMENTS_IMPORTS} -DEXTERN=${VANTRELL_DOCUMENTS_EXTERN}
            -P ${PROJECT_SOURCE_DIR}/cmake/DocumentsImports.cmake
    DEPENDS ${module} ${PROJECT_SOURCE_DIR}/cmake/DocumentsImports.cmake
    VERBATIM)
  add_custom_target(vantrell_documents_imports
    DEPENDS ${VANTRELL_DOCUMENTS_IMPORTS} ${VANTRELL_DOCUMENTS_EXTERN})
endfunction()

# vantrell_load_documents(TARGET): the program TARGET loads the module. It
# links in and exports what the module imports (the script comes before the
# static libraries, so that they supply it), and finds the module beside
# itself in the build tree.
function(vantrell_load_documents target)
  add_dependencies(${target} vantrell_documents_imports)
  target_link_options(${target} PRIVATE
    "LINKER:--dynamic-list=${VANTRELL_DOCUMENTS_IMPORTS}" ${VANTRELL_DOCUMENTS_EXTERN})
  set_property(TARGET ${target} APPEND PROPERTY
    LINK_DEPENDS ${VANTRELL_DOCUMENTS_IMPORTS} ${VANTRELL_DOCUMENTS_EXTERN})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:vantrell-documents>
            $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_NAME:vantrell-documents>
    VERBATIM)
endfunction()

# vantrell_install_documents(PROGRAM COMPONENT): the package COMPONENT holds
# its own copy of the module, where PROGRAM looks for it.
function(vantrell_install_documents program component)
  install(TARGETS vantrell-documents
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/${program}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    COMPONENT ${component})
  vantrell_drop_compiler_notes(vantrell-documents ${CMAKE_INSTALL_LIBDIR}/${program} ${component})
endfunction()
