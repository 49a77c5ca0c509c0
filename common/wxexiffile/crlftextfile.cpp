#include "crlftextfile.h"

#include <string>

bool WriteUtf8ByteOrderMark(wxFFile& file)
{
    static const char kMark[] = "\xEF\xBB\xBF";
    return file.Write(kMark, 3) == 3;
}

bool WriteTextWithCrLf(wxFFile& file, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string bytes;
    bytes.reserve(utf8.length() + utf8.length() / 16);
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        if (utf8[i] == '\n')
            bytes += '\r';
        bytes += utf8[i];
    }
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
}
