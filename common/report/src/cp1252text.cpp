#include "cp1252text.h"

#include <wx/strconv.h>

std::string ToCp1252(const wxString& text)
{
    // Character by character: converting the whole string at once yields
    // nothing at all when a single character does not fit.
    static const wxCSConv cp1252(wxFONTENCODING_CP1252);
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar ch : text) {
        if (ch.IsAscii()) {
            bytes += static_cast<char>(ch.GetValue());
            continue;
        }
        const wchar_t wide = static_cast<wchar_t>(ch.GetValue());
        char converted[4];
        const size_t length = cp1252.FromWChar(converted, sizeof converted, &wide, 1);
        bytes += length == 1 ? converted[0] : '?';
    }
    return bytes;
}
