// File names made from arbitrary text (a photo's name, a camera's model).
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

/// A name safe on every common file system: printable ASCII, no reserved
/// characters or spaces, no leading or trailing "-" or "_", at most 200
/// characters, and not hidden unless the text itself began with a dot.
wxString PortableFileName(const wxString& text);
/// Removes characters of the set from the start of text.
void TrimLeadingChars(std::string& text, std::string_view chars);
/// Removes characters of the set from the end of text.
void TrimTrailingChars(std::string& text, std::string_view chars);
