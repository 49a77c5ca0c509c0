#include "exifheadreader.h"

#include "jpegmarkers.h"

#include <wx/log.h>

#include <algorithm>

namespace {

// The first read holds the marker segments before the Exif segment of most
// files; a segment holds at most 64 KiB, so the second read covers one
// behind a large other segment.
constexpr uint32_t kHeadReads[] = {4 * 1024, 160 * 1024};
// The image data ends at the end of the file or close before it; some
// cameras pad the file by a few more kilobytes.
constexpr uint32_t kTailReads[] = {4 * 1024, 64 * 1024};

/// Reads parts of a file, seeking only where a read does not continue the
/// previous one.
class PartReader
{
public:
    explicit PartReader(wxFFile& file) : m_file(file) {}

    bool ReadAt(uint32_t offset, unsigned char* bytes, uint32_t count)
    {
        if (offset != m_position && !m_file.Seek(offset))
            return false;
        m_position = offset;
        if (count > 0 && m_file.Read(bytes, count) != count)
            return false;
        m_position = offset + count;
        return true;
    }

    /// Extends the head to `size` bytes of the file.
    bool ExtendHead(std::vector<unsigned char>& head, uint32_t size)
    {
        const auto had = static_cast<uint32_t>(head.size());
        head.resize(size);
        return ReadAt(had, head.data() + had, size - had);
    }

private:
    wxFFile& m_file;
    uint64_t m_position = UINT64_MAX;  ///< unknown until the first read
};

/// Reads the head up to the end of the Exif segment the marker walk finds.
bool ReadHeadThroughExifSegment(PartReader& reader, uint32_t size, std::vector<unsigned char>& head)
{
    for (const uint32_t readSize : kHeadReads) {
        if (!reader.ExtendHead(head, std::min(size, std::max(readSize, static_cast<uint32_t>(head.size())))))
            return false;
        const auto headSize = static_cast<uint32_t>(head.size());
        if (const std::optional<ExifSegment> segment = WalkToExifSegment(head.data(), headSize))
            return segment->end <= headSize ||
                   (segment->end <= size && reader.ExtendHead(head, static_cast<uint32_t>(segment->end)));
        if (headSize == size)
            return true;
    }
    return false;
}

}  // namespace

std::optional<JpegFileHead> ReadJpegHead(wxFFile& file, uint32_t size)
{
    wxLogNull quiet;  // a failed read means reading the whole file, which reports it
    PartReader reader(file);
    JpegFileHead head;
    if (!ReadHeadThroughExifSegment(reader, size, head.bytes))
        return std::nullopt;
    const auto headSize = static_cast<uint32_t>(head.bytes.size());
    if (headSize == size) {
        head.wholeFile = true;
        return head;
    }

    // A marker in the tail is the file's last one; none there means searching further back.
    std::vector<unsigned char> tail;
    for (const uint32_t readSize : kTailReads) {
        const uint32_t had = static_cast<uint32_t>(tail.size());
        const uint32_t tailSize = std::min(readSize, size - headSize);
        if (tailSize == had)
            break;
        tail.insert(tail.begin(), tailSize - had, 0);
        if (!reader.ReadAt(size - tailSize, tail.data(), tailSize - had))
            return std::nullopt;
        if (const uint32_t tailEnd = FindImageEnd(tail.data(), tailSize)) {
            head.imageEnd = size - tailSize + tailEnd;
            return head;
        }
    }
    return std::nullopt;
}
