// Text for the PDF base-14 fonts, which take Windows-1252 bytes.
#pragma once

#include <wx/string.h>

#include <string>

/// One byte per character: the character's Windows-1252 code, or "?" for a
/// character that code page does not hold.
std::string ToCp1252(const wxString& text);
