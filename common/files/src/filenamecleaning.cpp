#include "files/filenamecleaning.h"

#include "files/filenamebytes.h"

#include <wx/filename.h>

#include <algorithm>
#include <array>

namespace {
constexpr char kDropped = '\0';

// What each ASCII character becomes in a portable name, worked out once:
// reserved characters and the toolkit's forbidden ones turn into "-", a
// space into "_", and what is not printable is dropped.
std::array<char, 128> MakeReplacements()
{
    constexpr std::string_view reserved = "/\\:*?\"<>|";
    const wxString forbidden = wxFileName::GetForbiddenChars();
    std::array<char, 128> replacements{};
    for (size_t c = 0; c < replacements.size(); ++c) {
        char replacement = static_cast<char>(c);
        if (reserved.find(replacement) != std::string_view::npos)
            replacement = '-';
        if (replacement == ' ')
            replacement = '_';
        if (forbidden.Find(wxUniChar(replacement)) != wxNOT_FOUND)
            replacement = '-';
        replacements[c] = replacement >= 33 && replacement <= 126 ? replacement : kDropped;
    }
    return replacements;
}

}  // namespace

wxString PortableFileName(const wxString& text)
{
    static const std::array<char, 128> replacements = MakeReplacements();
    std::string name;
    for (const char c : AsciiFileName(text)) {
        const auto code = static_cast<unsigned char>(c);
        if (code < replacements.size() && replacements[code] != kDropped)
            name += replacements[code];
    }

    // A leading dot hides a file on Linux: only a text that was hidden to
    // begin with may give a hidden name.
    const bool wasHidden = text.StartsWith(wxS("."));
    TrimLeadingChars(name, wasHidden ? "_-" : "_-.");
    TrimTrailingChars(name, "_-");
    name.resize(std::min<size_t>(name.size(), 200));
    return wxString::FromAscii(name.data(), name.size());
}

void TrimLeadingChars(std::string& text, std::string_view chars)
{
    text.erase(0, text.find_first_not_of(chars));
}

void TrimTrailingChars(std::string& text, std::string_view chars)
{
    const size_t last = text.find_last_not_of(chars);
    text.erase(last == std::string::npos ? 0 : last + 1);
}
