#include "exif/loader.h"

#include "bytesource.h"
#include "exiflog.h"
#include "files/filemessages.h"
#include "files/filenamebytes.h"
#include "openfileloader.h"
#include "sourceparser.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

/// The size of an open file, found by seeking to its end (reads go by
/// offset, so the position does not matter); negative when it has none.
int64_t OpenFileSize(int fd)
{
    return lseek(fd, 0, SEEK_END);
}

/// A file's bytes in memory, exactly its size.
struct FileImage
{
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t size = 0;
};

/// How reading a whole file went, for the read error message.
struct WholeFileRead
{
    bool complete = false;
    size_t bytesRead = 0;
    int64_t size = 0;
};

/// Reads the whole file into `image`, straight into a buffer of its size.
WholeFileRead ReadWholeFile(int fd, FileImage& image)
{
    WholeFileRead result;
    result.size = OpenFileSize(fd);
    if (result.size < 0 ||
        static_cast<uint64_t>(result.size) > std::numeric_limits<uint32_t>::max())
        return result;
    image.size = static_cast<uint32_t>(result.size);
    image.bytes.reset(new (std::nothrow) unsigned char[image.size]);
    if (!image.bytes)
        return result;
    result.bytesRead = ReadFileBytes(fd, 0, image.bytes.get(), image.size);
    result.complete = result.bytesRead >= image.size;
    return result;
}

/// Reads the whole file; a failed or short read, a size beyond 32 bits and
/// a failed allocation are all reported as a read error.
bool ReadFileImage(int fd, FileImage& image)
{
    const WholeFileRead result = ReadWholeFile(fd, image);
    if (!result.complete)
        LogExifError(
            "LoadOpenFile",
            wxString::Format("File Input Stream Error: Bytes read = %llu, File size = %lld",
                             static_cast<unsigned long long>(result.bytesRead),
                             static_cast<long long>(result.size)));
    return result.complete;
}

/// The last part of the path: the file's name with its extension.
wxString FullName(const wxString& path)
{
    return path.AfterLast('/');
}

}  // namespace

bool LoadOpenFile(int fd, ExifRecord& record)
{
    return LoadOpenFile(fd, OpenFileSize(fd), record);
}

bool LoadOpenFile(int fd, int64_t size, ExifRecord& record)
{
    if (size < 0 || static_cast<uint64_t>(size) > std::numeric_limits<uint32_t>::max()) {
        FileImage image;
        return ReadFileImage(fd, image);  // reports the size as a read error
    }
    FileByteSource source(fd, static_cast<uint32_t>(size));
    ParseResult result = ParseJpegSource(source, record);
    if (source.ReadFailed()) {
        // Reading the whole file reports what could be read; should it work
        // this time, its bytes are parsed as they are.
        record = ExifRecord{};
        FileImage image;
        if (!ReadFileImage(fd, image))
            return false;
        MemoryByteSource whole(image.bytes.get(), image.size);
        result = ParseJpegSource(whole, record);
    }
    LogParseError(result);
    return result == ParseResult::Ok;
}

namespace {

/// Logs why the name was not opened.
void LogNotOpened(const wxString& path, const OpenedPhoto& photo)
{
    switch (photo.WhyNotOpen()) {
    case OpenedPhoto::Failure::NotFound:
        LogFileNotFound(path);
        break;
    case OpenedPhoto::Failure::StatFailed:
        LogOpenFailed(path, photo.Error());
        break;
    case OpenedPhoto::Failure::NotRegular:
        LogNotRegularFile(path);
        break;
    case OpenedPhoto::Failure::OpenFailed:
    case OpenedPhoto::Failure::NotTried:
        LogOpenFailed(path);
        break;
    }
}

}  // namespace

bool LoadExifRecord(const wxString& path, ExifRecord& record, OpenedPhoto opened)
{
    record = ExifRecord{};
    if (!opened.IsOpen()) {
        opened = OpenedPhoto::Open(FileNameBytes(path));
        if (!opened.IsOpen()) {
            LogNotOpened(path, opened);
            return false;
        }
    }
    const bool loaded = LoadOpenFile(opened.Descriptor(), opened.Size(), record);
    if (loaded)
        record.fileName = SummaryFileName(FullName(path));
    return loaded;
}

void LogParseError(ParseResult result)
{
    if (result == ParseResult::Ok)
        return;
    LogExifError("LogParseError",
                 wxString(wxS("EXIF PARSE ERROR - ")) + ParseResultMessage(result));
}
