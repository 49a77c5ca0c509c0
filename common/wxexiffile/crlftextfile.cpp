/*
 * Text is converted to UTF-8, expanded in memory and written with one call; a line feed byte never
 * occurs inside a multi-byte character, so the bytes can be examined singly.
 */
#include "crlftextfile.h"

#include <string>

bool WriteUtf8ByteOrderMark(wxFFile& file)
{
    static const char kMark[] = "\xEF\xBB\xBF";
    // Three bytes, without the literal's terminating zero.
    return file.Write(kMark, 3) == 3;
}

bool WriteTextWithCrLf(wxFFile& file, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return WriteTextWithCrLf(file, std::string(utf8.data(), utf8.length()));
}

bool WriteTextWithCrLf(wxFFile& file, const std::string& utf8)
{
    std::string bytes;
    bytes.reserve(utf8.length() + utf8.length() / 16);
    for (const char byte : utf8)
    {
        if (byte == '\n')
            bytes += '\r';
        bytes += byte;
    }
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
}
