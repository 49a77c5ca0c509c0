// Text made safe for the report's markup.
#pragma once

#include <wx/string.h>

/// Escapes "&" for the report's markup, leaving "&amp;" as it is.
wxString EscapeAmpersands(const wxString& text);
/// Escapes "<" for the report's markup.
wxString EscapeLessThan(const wxString& text);
