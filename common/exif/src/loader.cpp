#include "exif/loader.h"

#include "bytesource.h"
#include "exiflog.h"
#include "files/filemessages.h"
#include "files/filenamebytes.h"
#include "openfileloader.h"
#include "sourceparser.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// A file opened for reading, closed when it goes out of scope. A FIFO that
/// took the name since it was examined is opened without waiting for a
/// writer, and a terminal does not become the controlling one.
class OpenFile
{
public:
    explicit OpenFile(const char* name)
        : m_fd(open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};

/// True when the open file is the regular file examined before it was
/// opened, not whatever was swapped in under its name meanwhile.
bool IsFileSeen(int fd, const struct stat& seen)
{
    struct stat opened;
    return fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev &&
           opened.st_ino == seen.st_ino;
}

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
    const int64_t size = OpenFileSize(fd);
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

bool LoadExifRecord(const wxString& path, ExifRecord& record)
{
    record = ExifRecord{};
    const wxCharBuffer name = FileNameBytes(path);
    // Through links: a folder, device or pipe is not a photo, and opening
    // one could block or have side effects, so it is refused unopened.
    struct stat seen;
    if (stat(name, &seen) != 0) {
        // Only a name that is not there is not found; a folder on the way
        // that may not be searched hides one that may well exist.
        if (errno == ENOENT || errno == ENOTDIR)
            LogFileNotFound(path);
        else
            LogOpenFailed(path, errno);
        return false;
    }
    if (!S_ISREG(seen.st_mode)) {
        LogNotRegularFile(path);
        return false;
    }
    const OpenFile file(name);
    if (file.Descriptor() < 0) {
        LogOpenFailed(path);
        return false;
    }
    if (!IsFileSeen(file.Descriptor(), seen)) {
        LogNotRegularFile(path);
        return false;
    }
    const bool loaded = LoadOpenFile(file.Descriptor(), record);
    if (loaded)
        record.fileName = AsciiFileName(FullName(path));
    return loaded;
}

void LogParseError(ParseResult result)
{
    if (result == ParseResult::Ok)
        return;
    LogExifError("LogParseError",
                 wxString(wxS("EXIF PARSE ERROR - ")) + ParseResultMessage(result));
}
