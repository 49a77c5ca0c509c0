#include "files/filenamebytes.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

// Stand-ins sit where wxGTK's own converter puts them, in a private use
// area, so a name stays valid Unicode wherever the toolkit shows it. A real
// character of this range, vanishingly rare in a name, is kept as its four
// bytes' stand-ins: its bytes still survive the round trip.
constexpr uint32_t kStrayByteBase = 0x100000;
constexpr uint32_t kFirstStandIn = kStrayByteBase + 0x80;
constexpr uint32_t kLastStandIn = kStrayByteBase + 0xFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The length of the valid UTF-8 sequence at the start of bytes, with its
/// character in code; 0 when the first byte is not part of one. Overlong
/// forms, surrogates, code points beyond U+10FFFF and the stand-ins' own
/// range are not valid here.
size_t DecodeSequence(const unsigned char* bytes, size_t available, uint32_t& code)
{
    const unsigned char lead = bytes[0];
    size_t size;
    uint32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (size > available)
        return 0;
    for (size_t i = 1; i < size; ++i) {
        if (!IsContinuation(bytes[i]))
            return 0;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool standIn = code >= kFirstStandIn && code <= kLastStandIn;
    if (code < minimum || code > 0x10FFFF || surrogate || standIn)
        return 0;
    return size;
}

/// Appends the UTF-8 bytes of a character, or the byte a stand-in stands
/// for; false for what no name can hold (a surrogate, beyond U+10FFFF).
bool EncodeCharacter(uint32_t code, std::string& bytes)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code >= 0xD800 && code <= 0xDFFF) {
        return false;
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code >= kFirstStandIn && code <= kLastStandIn) {
        bytes += static_cast<char>(code - kStrayByteBase);
    } else if (code <= 0x10FFFF) {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        return false;
    }
    return true;
}

/// UTF-8 with every stray byte kept as a stand-in: any bytes give a text
/// that gives back the same bytes. wxMBConvUTF8 with MAP_INVALID_UTF8_TO_PUA
/// comes close, but it reads some stray bytes as characters beyond Unicode
/// (FE BF A5 9A 8F 90 A9 became one it cannot write back).
class LosslessUtf8 : public wxMBConv
{
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::strlen(src) + 1;  // the terminating NUL is converted too
        const auto* bytes = reinterpret_cast<const unsigned char*>(src);
        size_t written = 0;
        size_t length;
        for (size_t i = 0; i < srcLen; i += length, ++written) {
            uint32_t code = bytes[i];
            length = code < 0x80 ? 1 : DecodeSequence(bytes + i, srcLen - i, code);
            if (length == 0) {
                code = kStrayByteBase + bytes[i];
                length = 1;
            }
            if (dst) {
                if (written >= dstLen)
                    return wxCONV_FAILED;
                dst[written] = static_cast<wchar_t>(code);
            }
        }
        return written;
    }

    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::wcslen(src) + 1;
        std::string bytes;
        for (size_t i = 0; i < srcLen; ++i)
            if (!EncodeCharacter(static_cast<uint32_t>(src[i]), bytes))
                return wxCONV_FAILED;
        if (dst) {
            if (bytes.size() > dstLen)
                return wxCONV_FAILED;
            std::copy(bytes.begin(), bytes.end(), dst);
        }
        return bytes.size();
    }

    size_t GetMaxCharLen() const override { return 4; }
    wxMBConv* Clone() const override { return new LosslessUtf8; }
};

LosslessUtf8& Conversion()
{
    static LosslessUtf8 conversion;
    return conversion;
}

bool IsAscii(wchar_t c)
{
    return c >= 0 && c < 0x80;
}

bool IsControlCharacter(uint32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

void InstallFileNameConversion()
{
    wxConvFileName = &Conversion();
}

wxString FileNameFromBytes(const char* bytes)
{
    return wxString(bytes, Conversion());
}

DecodedArguments::DecodedArguments(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        m_arguments.push_back(FileNameFromBytes(argv[i]).ToStdWstring());
    for (std::wstring& argument : m_arguments)
        m_pointers.push_back(argument.data());
    m_pointers.push_back(nullptr);
}

wxCharBuffer FileNameBytes(const wxString& path)
{
    // ASCII is its own bytes, and the converter costs more than the stat or
    // open a name is wanted for.
    const wchar_t* wide = path.wc_str();
    const size_t length = path.length();
    if (!std::all_of(wide, wide + length, IsAscii))
        return path.mb_str(Conversion());
    wxCharBuffer name(length);
    std::copy(wide, wide + length, name.data());
    return name;
}

bool IsStrayByte(wxUniChar c)
{
    return c.GetValue() >= kFirstStandIn && c.GetValue() <= kLastStandIn;
}

std::string FileNameAsText(const wxString& name)
{
    wxString text;
    text.reserve(name.length());
    for (const wxUniChar c : name)
        text += IsStrayByte(c) ? wxUniChar(0xFFFD) : c;
    return text.utf8_string();
}

std::string AsciiFileName(const wxString& name)
{
    std::string ascii;
    ascii.reserve(name.length());
    for (const wxUniChar c : name) {
        const wxUniChar::value_type code = c.GetValue();
        if (code < 0x80)
            ascii += static_cast<char>(code);
        else
            ascii += code > 0xFFFF && !IsStrayByte(c) ? "__" : "_";
    }
    return ascii;
}

namespace {
/// The text with control characters and stray bytes shown as octal escapes,
/// except the characters of kept.
wxString WithControlCharactersEscaped(const wxString& text, const wxString& kept)
{
    wxString shown;
    for (const wxUniChar c : text) {
        const uint32_t code = c.GetValue();
        if ((!IsControlCharacter(code) && !IsStrayByte(c)) || kept.Find(c) != wxNOT_FOUND) {
            shown += c;
            continue;
        }
        std::string bytes;
        EncodeCharacter(code, bytes);
        for (const unsigned char byte : bytes)
            shown += wxString::Format(wxS("\\%03o"), byte);
    }
    return shown;
}
}  // namespace

wxString FileNameForMessage(const wxString& name)
{
    return WithControlCharactersEscaped(name, wxString());
}

std::string SummaryFileName(const wxString& name)
{
    return WithControlCharactersEscaped(wxString::FromAscii(AsciiFileName(name).c_str()),
                                        wxString())
        .ToStdString();
}

std::string TextForTerminal(const std::string& text)
{
    const wxString decoded(text.data(), Conversion(), text.size());
    return WithControlCharactersEscaped(decoded, wxS("\t\n")).utf8_string();
}
