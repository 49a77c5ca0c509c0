#include "exifheadreader.h"

#include "jpegmarkers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The first read holds the marker segments before the Exif segment of most
// files; a segment holds at most 64 KiB, so the second read covers one
// behind a large other segment.
constexpr uint32_t kHeadReads[] = {4 * 1024, 160 * 1024};
// The image data ends at the end of the file or close before it; some
// cameras pad the file by a few more kilobytes.
constexpr uint32_t kTailReads[] = {4 * 1024, 64 * 1024};

/// Reads parts of a file at their offsets: no seeks, whatever the order.
class PartReader
{
public:
    explicit PartReader(int fd) : m_fd(fd) {}

    bool ReadAt(uint32_t offset, unsigned char* bytes, uint32_t count)
    {
        return ReadFileBytes(m_fd, offset, bytes, count) == count;
    }

    /// Extends the head to the first `size` bytes of the file.
    bool ExtendHead(FilePart& head, uint32_t size)
    {
        const uint32_t had = head.Size();
        head.GrowBack(size);
        return ReadAt(had, head.MutableData() + had, size - had);
    }

    /// Extends the tail to the last `size` bytes of a file of `fileSize` bytes.
    bool ExtendTail(FilePart& tail, uint32_t size, uint32_t fileSize)
    {
        const uint32_t had = tail.Size();
        tail.GrowFront(size);
        return ReadAt(fileSize - size, tail.MutableData(), size - had);
    }

private:
    int m_fd;
};

/// Reads the head up to the end of the Exif segment the marker walk finds.
bool ReadHeadThroughExifSegment(PartReader& reader, uint32_t size, FilePart& head)
{
    for (const uint32_t readSize : kHeadReads) {
        if (!reader.ExtendHead(head, std::min(size, std::max(readSize, head.Size()))))
            return false;
        if (const std::optional<ExifSegment> segment = WalkToExifSegment(head.Data(), head.Size()))
            return segment->end <= head.Size() ||
                   (segment->end <= size && reader.ExtendHead(head, static_cast<uint32_t>(segment->end)));
        if (head.Size() == size)
            return true;
    }
    return false;
}

}  // namespace

void FilePart::GrowBack(uint32_t size)
{
    if (size <= m_size)
        return;
    std::unique_ptr<unsigned char[]> grown(new unsigned char[size]);
    if (m_size > 0)
        std::memcpy(grown.get(), m_bytes.get(), m_size);
    m_bytes = std::move(grown);
    m_size = size;
}

void FilePart::GrowFront(uint32_t size)
{
    if (size <= m_size)
        return;
    std::unique_ptr<unsigned char[]> grown(new unsigned char[size]);
    if (m_size > 0)
        std::memcpy(grown.get() + (size - m_size), m_bytes.get(), m_size);
    m_bytes = std::move(grown);
    m_size = size;
}

size_t ReadFileBytes(int fd, uint64_t offset, unsigned char* bytes, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

std::optional<JpegFileHead> ReadJpegHead(int fd, uint32_t size)
{
    // A failed read means reading the whole file, which reports it.
    PartReader reader(fd);
    JpegFileHead result;
    if (!ReadHeadThroughExifSegment(reader, size, result.head))
        return std::nullopt;
    const uint32_t headSize = result.head.Size();
    if (headSize == size) {
        result.wholeFile = true;
        return result;
    }

    // A marker in the tail is the file's last one; none there means searching further back.
    FilePart tail;
    for (const uint32_t readSize : kTailReads) {
        const uint32_t tailSize = std::min(readSize, size - headSize);
        if (tailSize == tail.Size())
            break;
        if (!reader.ExtendTail(tail, tailSize, size))
            return std::nullopt;
        if (const uint32_t tailEnd = FindImageEnd(tail.Data(), tailSize)) {
            result.imageEnd = size - tailSize + tailEnd;
            return result;
        }
    }
    return std::nullopt;
}
