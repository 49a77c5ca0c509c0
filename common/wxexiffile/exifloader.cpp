#include "wxexiffile.h"

#include "ztfilecommon.h"

#include <wx/log.h>
#include <wx/wfstream.h>

#include <limits>
#include <memory>
#include <new>

namespace {

const char kLogModule[] = "wxexiffile";

/// Logs an error under the member's qualified name (wxLogError would record
/// only the bare function name).
void LogErrorFrom(const char* function, const wxString& message)
{
    if (wxLog::IsLevelEnabled(wxLOG_Error, kLogModule))
        wxLogger(wxLOG_Error, __FILE__, __LINE__, function, kLogModule).Log("%s", message);
}

/// A file's bytes in memory, exactly its size.
struct FileImage
{
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t size = 0;
};

/// Reads the whole stream from its start. A failed or short read, a size
/// beyond 32 bits and a failed allocation are all reported as a read error.
bool ReadWholeStream(wxInputStream& stream, FileImage& image)
{
    const wxFileOffset size = stream.SeekI(0, wxFromEnd);
    stream.SeekI(0, wxFromStart);
    size_t bytesRead = 0;
    if (size >= 0 && static_cast<uint64_t>(size) <= std::numeric_limits<uint32_t>::max()) {
        image.size = static_cast<uint32_t>(size);
        image.bytes.reset(new (std::nothrow) unsigned char[image.size]);
        // ReadAll reports nothing read as a failure, so an empty file skips it.
        const bool read = image.bytes && (image.size == 0 || stream.ReadAll(image.bytes.get(), image.size));
        bytesRead = image.bytes && image.size > 0 ? stream.LastRead() : 0;
        if (read && bytesRead >= image.size)
            return true;
    }
    LogErrorFrom("wxEXIFFile::LoadFromFile",
                 wxString::Format("File Input Stream Error: Bytes read = %llu, File size = %lld",
                                  static_cast<unsigned long long>(bytesRead),
                                  static_cast<long long>(size)));
    return false;
}

/// The name with every UTF-16 code unit of 128 or above replaced by one
/// underscore: a character outside the Basic Multilingual Plane gives two.
std::string AsciiFileName(const wxString& name)
{
    std::string ascii;
    for (wxUniChar ch : name) {
        const wxUniChar::value_type code = ch.GetValue();
        if (code < 0x80)
            ascii += static_cast<char>(code);
        else
            ascii += code > 0xFFFF ? "__" : "_";
    }
    return ascii;
}

wxString ParseErrorText(int code)
{
    switch (code) {
    case EXIF_ERR_NO_JPEG: return "No JPEG markers, invalid JPEG file.";
    case EXIF_ERR_NO_EXIF: return "No EXIF header found in JPEG file.";
    case EXIF_ERR_BYTE_ORDER: return "Byte alignment specified in EXIF file unknown (not Motorola or Intel).";
    case EXIF_ERR_CORRUPT: return "EXIF header found, but data corrupted.";
    default: return "Unknown error.";
    }
}

}  // namespace

bool wxEXIFFile::Load(wxFileName fileName)
{
    Clear();
    const wxString path = fileName.GetFullPath();
    if (!fileName.FileExists()) {
        ztFileCommon::FileNotFoundMessage(path);
        return false;
    }
    wxFFile file;
    {
        wxLogNull quiet;  // the failure is reported below, in the program's words
        file.Open(path, "rb");
    }
    wxFFileInputStream stream(file);
    if (!stream.IsOk()) {
        ztFileCommon::OpenFailedMessage(path);
        return false;
    }
    const bool loaded = LoadFromFile(stream);
    if (loaded)
        m_fileName = AsciiFileName(fileName.GetFullName());
    return loaded;
}

bool wxEXIFFile::LoadFromFile(wxFFileInputStream& stream)
{
    Clear();
    if (!stream.IsOk())
        return false;
    FileImage image;
    if (!ReadWholeStream(stream, image))
        return false;
    const int code = ParseJpeg(image.bytes.get(), image.size);
    image.bytes.reset();
    ExifParseErrorMessage(code);
    return code == EXIF_OK;
}

void wxEXIFFile::ExifParseErrorMessage(int code)
{
    if (code == EXIF_OK)
        return;
    LogErrorFrom("wxEXIFFile::ExifParseErrorMessage", "EXIF PARSE ERROR - " + ParseErrorText(code));
}
