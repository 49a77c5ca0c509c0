# Installing files the way Debian's policy wants them in a package.

# Man pages and changelogs are compressed at the highest level, without the
# name and time stamp gzip would store, so that two builds give the same
# bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)

# vantrell_install_gzipped(SOURCE DESTINATION COMPONENT [RENAME NAME])
# installs SOURCE (named NAME) as DESTINATION/NAME.gz in COMPONENT.
function(vantrell_install_gzipped source destination component)
  cmake_parse_arguments(arg "" "RENAME" "" ${ARGN})
  get_filename_component(name ${source} NAME)
  if(arg_RENAME)
    set(name ${arg_RENAME})
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${component})
  add_custom_command(
    OUTPUT ${folder}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
    COMMAND ${GZIP_PROGRAM} -n -9 -f ${folder}/${name}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzipped_${component}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${folder}/${name}.gz)
  install(FILES ${folder}/${name}.gz DESTINATION ${destination} COMPONENT ${component})
endfunction()

# vantrell_install_program(TARGET DESTINATION COMPONENT) installs the program
# TARGET.
function(vantrell_install_program target destination component)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} COMPONENT ${component})
  vantrell_drop_compiler_notes(${target} ${destination} ${component})
endfunction()

# vantrell_drop_compiler_notes(TARGET DESTINATION COMPONENT): when the install
# strips (cpack does), the compiler's version notes go from the installed
# TARGET as well, as Debian's own packaging strips them.
function(vantrell_drop_compiler_notes target destination component)
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${installed}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT ${component})
endfunction()
