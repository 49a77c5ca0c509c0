# Writes a C++ source that holds each PNG file as a byte array, named after
# the file without its extension. Run with:
#   cmake -DOUTPUT=<file.cpp> -DPICTURES="<a.png;b.png>" -P EmbedPictures.cmake
set(arrays "")
set(entries "")
set(index 0)
foreach(picture IN LISTS PICTURES)
  get_filename_component(name "${picture}" NAME_WE)
  file(READ "${picture}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char picture${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", picture${index}, sizeof picture${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new"
"// Generated from resources/*.png by EmbedPictures.cmake: do not edit.
#include \"embeddedpictures.h\"

namespace {
${arrays}}  // namespace

const EmbeddedPicture kEmbeddedPictures[] = {
${entries}};
const std::size_t kEmbeddedPictureCount = sizeof kEmbeddedPictures / sizeof kEmbeddedPictures[0];
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
