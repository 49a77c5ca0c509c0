# Fails when the committed template differs from the one the build made from
# the sources; only the creation date may differ.
foreach(name COMMITTED BUILT)
  file(READ ${${name}} text_${name})
  string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text_${name} "${text_${name}}")
endforeach()
if(NOT text_COMMITTED STREQUAL text_BUILT)
  message(FATAL_ERROR "po/vantrell.pot is out of date: run "
          "'cmake --build <build folder> --target update-po-template', then merge "
          "the new texts into the .po files (msgmerge --update po/LANG.po po/vantrell.pot)")
endif()
