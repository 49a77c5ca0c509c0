#include "wxexiffile.h"

#include "exifheadreader.h"
#include "exiflog.h"
#include "ztfilecommon.h"

#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace {

/// A file's bytes in memory, exactly its size.
struct FileImage
{
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t size = 0;
};

/// How reading a whole stream went, for the read error message.
struct StreamRead
{
    bool complete = false;
    size_t bytesRead = 0;
    wxFileOffset size = 0;
};

/// Reads the whole file of the stream from its start into `image`; straight
/// from the file, as wxInputStream would first clear the whole buffer.
StreamRead ReadWholeStream(wxFFile& file, FileImage& image)
{
    wxLogNull quiet;  // the toolkit's own seek and read errors: ours follows
    StreamRead result;
    result.size = file.Length();
    if (result.size < 0 || static_cast<uint64_t>(result.size) > std::numeric_limits<uint32_t>::max() ||
        !file.Seek(0))
        return result;
    image.size = static_cast<uint32_t>(result.size);
    image.bytes.reset(new (std::nothrow) unsigned char[image.size]);
    if (!image.bytes)
        return result;
    result.bytesRead = image.size == 0 ? 0 : file.Read(image.bytes.get(), image.size);
    result.complete = result.bytesRead >= image.size;
    return result;
}

/// Reads the whole stream; a failed or short read, a size beyond 32 bits and
/// a failed allocation are all reported as a read error.
bool ReadFileImage(wxFFile& file, FileImage& image)
{
    const StreamRead result = ReadWholeStream(file, image);
    if (!result.complete)
        LogExifError("wxEXIFFile::LoadFromFile",
                     wxString::Format("File Input Stream Error: Bytes read = %llu, File size = %lld",
                                      static_cast<unsigned long long>(result.bytesRead),
                                      static_cast<long long>(result.size)));
    return result.complete;
}

/// The parse result from the head and tail of the file alone; nothing when
/// the parse needs more of the file, so that it must be read whole.
std::optional<int> ParseFromHead(wxFFile& file, wxEXIFFile& exif)
{
    wxFileOffset size;
    {
        wxLogNull quiet;  // the whole-file read reports what goes wrong
        size = file.Length();
    }
    if (size < 0 || static_cast<uint64_t>(size) > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    const std::optional<JpegFileHead> head = ReadJpegHead(file, static_cast<uint32_t>(size));
    if (!head)
        return std::nullopt;
    const unsigned char* bytes = head->head.Data();
    const uint32_t headSize = head->head.Size();
    if (head->wholeFile)
        return exif.ParseJpeg(bytes, headSize);
    bool needsWholeFile = false;
    const int code = exif.ParseJpegHead(bytes, headSize, head->imageEnd, needsWholeFile);
    if (needsWholeFile)
        return std::nullopt;
    return code;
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
    // Unbuffered: each read asks the system for exactly the bytes the loader needs.
    if (file.IsOpened())
        std::setvbuf(file.fp(), nullptr, _IONBF, 0);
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
    // Reading only what the parse needs gives exactly the whole file's
    // result, values and messages; the whole file is read where it does not.
    std::optional<int> code = ParseFromHead(*stream.GetFile(), *this);
    if (!code) {
        Clear();
        FileImage image;
        if (!ReadFileImage(*stream.GetFile(), image))
            return false;
        code = ParseJpeg(image.bytes.get(), image.size);
    }
    ExifParseErrorMessage(*code);
    return *code == EXIF_OK;
}

void wxEXIFFile::ExifParseErrorMessage(int code)
{
    if (code == EXIF_OK)
        return;
    LogExifError("wxEXIFFile::ExifParseErrorMessage", "EXIF PARSE ERROR - " + ParseErrorText(code));
}
