#include "files/crlftextfile.h"

#include <cstring>
#include <string>

bool WriteUtf8ByteOrderMark(wxFFile& file)
{
    static const char kMark[] = "\xEF\xBB\xBF";
    return file.Write(kMark, 3) == 3;
}

namespace {

/// Writes the bytes with CR LF for each LF, copying the lines between them whole.
bool WriteBytesWithCrLf(wxFFile& file, const char* utf8, size_t size)
{
    std::string bytes;
    bytes.reserve(size + size / 16);
    for (const char* end = utf8 + size; utf8 < end;) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(utf8, '\n', end - utf8));
        if (!lineFeed) {
            bytes.append(utf8, end);
            break;
        }
        bytes.append(utf8, lineFeed);
        bytes.append("\r\n", 2);
        utf8 = lineFeed + 1;
    }
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
}

}  // namespace

bool WriteTextWithCrLf(wxFFile& file, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return WriteBytesWithCrLf(file, utf8.data(), utf8.length());
}

bool WriteUtf8WithCrLf(wxFFile& file, const std::string& utf8)
{
    return WriteBytesWithCrLf(file, utf8.data(), utf8.size());
}

bool FlushAndClose(wxFFile& file)
{
    const bool written = !file.Error() && file.Flush();
    const bool closed = file.Close();
    if (!closed)
        file.Detach();  // wxFFile keeps the stream that fclose has freed: never close it twice
    return written && closed;
}
