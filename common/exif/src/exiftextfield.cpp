#include "exiftextfield.h"

#include <wx/string.h>

#include <cstring>

namespace {

// wx's own UTF-8 decoder accepts surrogates, overlong forms (even a hidden
// NUL) and code points above U+10FFFF, which it then cannot encode again:
// such a field would blank the whole summary when written. Only text that is
// valid by RFC 3629 passes through unchanged.
bool IsValidUtf8(const unsigned char* text, size_t length)
{
    size_t i = 0;
    while (i < length) {
        const unsigned char lead = text[i];
        size_t continuationBytes;
        unsigned char min = 0x80, max = 0xBF;  // allowed range of the second byte
        if (lead < 0x80)
            continuationBytes = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            continuationBytes = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            continuationBytes = 2;
            if (lead == 0xE0)
                min = 0xA0;  // no overlong forms
            else if (lead == 0xED)
                max = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuationBytes = 3;
            if (lead == 0xF0)
                min = 0x90;  // no overlong forms
            else if (lead == 0xF4)
                max = 0x8F;  // nothing above U+10FFFF
        } else
            return false;

        if (length - i - 1 < continuationBytes)
            return false;
        for (size_t k = 1; k <= continuationBytes; ++k) {
            const unsigned char next = text[i + k];
            if (next < (k == 1 ? min : 0x80) || next > (k == 1 ? max : 0xBF))
                return false;
        }
        i += continuationBytes + 1;
    }
    return true;
}

// Unicode characters of the Windows-1252 bytes 0x80 to 0x9F; the bytes above
// are ISO 8859-1, whose values equal their code points.
const wchar_t kCp1252Block80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

wxString DecodeCp1252(const unsigned char* text, size_t length)
{
    wxString decoded;
    decoded.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char byte = text[i];
        decoded += (byte >= 0x80 && byte <= 0x9F) ? kCp1252Block80[byte - 0x80]
                                                  : static_cast<wchar_t>(byte);
    }
    return decoded;
}

}  // namespace

void AppendTextField(std::string& utf8, const std::string& field)
{
    const auto* text = reinterpret_cast<const unsigned char*>(field.c_str());
    const size_t length = std::strlen(field.c_str());
    if (IsValidUtf8(text, length))
        utf8.append(field.c_str(), length);
    else
        utf8 += DecodeCp1252(text, length).utf8_string();
}
