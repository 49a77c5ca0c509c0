#include "exifheadreader.h"

#include "jpegmarkers.h"

#include <wx/log.h>

#include <algorithm>

namespace {

// Most Exif segments end within the first read; a segment holds at most
// 64 KiB, so the second read covers one behind a large other segment.
constexpr uint32_t kHeadReads[] = {16 * 1024, 160 * 1024};
// The image data ends at the end of the file or close before it.
constexpr uint32_t kTailSize = 4 * 1024;

bool ReadAt(wxInputStream& stream, uint32_t offset, unsigned char* bytes, uint32_t count)
{
    if (stream.SeekI(offset, wxFromStart) != offset)
        return false;
    // ReadAll reports reading nothing as a failure.
    return count == 0 || (stream.ReadAll(bytes, count) && stream.LastRead() == count);
}

/// Extends the head to `size` bytes of the file.
bool ExtendHead(wxInputStream& stream, std::vector<unsigned char>& head, uint32_t size)
{
    const auto had = static_cast<uint32_t>(head.size());
    head.resize(size);
    return ReadAt(stream, had, head.data() + had, size - had);
}

/// Reads the head up to the end of the Exif segment the marker walk finds.
bool ReadHeadThroughExifSegment(wxInputStream& stream, uint32_t size, std::vector<unsigned char>& head)
{
    for (const uint32_t readSize : kHeadReads) {
        if (!ExtendHead(stream, head, std::min(size, std::max(readSize, static_cast<uint32_t>(head.size())))))
            return false;
        const auto headSize = static_cast<uint32_t>(head.size());
        if (const std::optional<ExifSegment> segment = WalkToExifSegment(head.data(), headSize))
            return segment->end <= headSize ||
                   (segment->end <= size && ExtendHead(stream, head, static_cast<uint32_t>(segment->end)));
        if (headSize == size)
            return true;
    }
    return false;
}

}  // namespace

std::optional<JpegFileHead> ReadJpegHead(wxInputStream& stream, uint32_t size)
{
    wxLogNull quiet;  // a failed read means reading the whole file, which reports it
    JpegFileHead head;
    if (!ReadHeadThroughExifSegment(stream, size, head.bytes))
        return std::nullopt;
    const auto headSize = static_cast<uint32_t>(head.bytes.size());
    if (headSize == size) {
        head.wholeFile = true;
        return head;
    }

    const uint32_t tailSize = std::min(kTailSize, size - headSize);
    const uint32_t tailStart = size - tailSize;
    std::vector<unsigned char> tail(tailSize);
    if (!ReadAt(stream, tailStart, tail.data(), tailSize))
        return std::nullopt;
    // A marker in the tail is the file's last one; none there means searching further back.
    const uint32_t tailEnd = FindImageEnd(tail.data(), tailSize);
    if (tailEnd == 0)
        return std::nullopt;
    head.imageEnd = tailStart + tailEnd;
    return head;
}
