#include "files/filenamecleaning.h"

#include "files/filenamebytes.h"

#include <wx/filename.h>

namespace {
void ReplaceAnyOf(wxString& text, const wxString& chars, wxUniChar replacement)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it)
        if (chars.find(*it) != wxString::npos)
            *it = replacement;
}

wxString KeepPrintableAscii(const wxString& text)
{
    wxString result;
    for (const wxUniChar c : text)
        if (c >= 33 && c <= 126)
            result += c;
    return result;
}
}  // namespace

wxString PortableFileName(const wxString& text)
{
    const std::string ascii = AsciiFileName(text);
    wxString name = wxString::FromAscii(ascii.data(), ascii.size());
    ReplaceAnyOf(name, "/\\:*?\"<>|", '-');
    name.Replace(" ", "_");
    ReplaceAnyOf(name, wxFileName::GetForbiddenChars(), '-');
    name = KeepPrintableAscii(name);

    // A leading dot hides a file on Linux: only a text that was hidden to
    // begin with may give a hidden name.
    const bool wasHidden = text.StartsWith(".");
    TrimLeadingChars(name, wasHidden ? "_-" : "_-.");
    TrimTrailingChars(name, "_-");
    return name.Left(200);
}

void TrimLeadingChars(wxString& text, const wxString& chars)
{
    text.erase(0, text.find_first_not_of(chars));
}

void TrimTrailingChars(wxString& text, const wxString& chars)
{
    const size_t last = text.find_last_not_of(chars);
    text.erase(last == wxString::npos ? 0 : last + 1);
}
