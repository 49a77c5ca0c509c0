#include "files/crlftextfile.h"

#include <string>

bool WriteUtf8ByteOrderMark(wxFFile& file)
{
    static const char kMark[] = "\xEF\xBB\xBF";
    return file.Write(kMark, 3) == 3;
}

bool WriteTextWithCrLf(wxFFile& file, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return WriteUtf8WithCrLf(file, std::string(utf8.data(), utf8.length()));
}

bool WriteUtf8WithCrLf(wxFFile& file, const std::string& utf8)
{
    std::string bytes;
    bytes.reserve(utf8.length() + utf8.length() / 16);
    for (const char byte : utf8) {
        if (byte == '\n')
            bytes += '\r';
        bytes += byte;
    }
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
}

bool FlushAndClose(wxFFile& file)
{
    const bool written = !file.Error() && file.Flush();
    const bool closed = file.Close();
    if (!closed)
        file.Detach();  // wxFFile keeps the stream that fclose has freed: never close it twice
    return written && closed;
}
