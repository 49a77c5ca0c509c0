#include "jpegmarkers.h"

#include "bytesource.h"
#include "exifblock.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;

// The image data ends at the end of the file or close before it; some
// cameras pad the file by a few more kilobytes.
constexpr uint32_t kTailReads[] = {4 * 1024, 64 * 1024};

/// Markers that stand alone, without a length field. Some writers repeat the
/// start of image; read as a segment, its "length" would jump past the Exif.
bool IsStandalone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == kStartOfImage;
}

}  // namespace

uint32_t FindImageEnd(const unsigned char* data, uint32_t size)
{
    // Some files carry megabytes after their image: memrchr skips them far
    // faster than a byte-by-byte loop. The marker's D9 lies at 2 or later.
    for (uint32_t limit = size; limit > 2;) {
        const void* found = memrchr(data + 2, kEndOfImage, limit - 2);
        if (!found)
            return 0;
        const auto pos = static_cast<uint32_t>(static_cast<const unsigned char*>(found) - data);
        if (data[pos - 1] == kMarkerPrefix)
            return pos + 1;
        limit = pos;
    }
    return 0;
}

uint32_t FindImageEnd(ByteSource& source)
{
    // A marker in the tail is the file's last one; none there means
    // searching further back, in the end the whole file.
    const uint32_t size = source.Size();
    for (const uint32_t readSize : kTailReads) {
        const uint64_t head = source.Reached();
        if (head == size)
            break;
        const uint32_t start = size - std::min<uint64_t>(readSize, size - head);
        const unsigned char* tail = source.Tail(start);
        if (!tail)
            return 0;
        if (start == head)
            break;
        if (const uint32_t end = FindImageEnd(tail, size - start))
            return start + end;
    }
    if (!source.Reach(size))
        return 0;
    return FindImageEnd(source.Data(), size);
}

ImageEnd::ImageEnd(ByteSource& source) : m_source(source) {}

ImageEnd::ImageEnd(ByteSource& source, uint64_t end) : m_source(source), m_known(end), m_exact(true)
{
}

bool ImageEnd::Covers(uint64_t pos)
{
    if (pos <= m_known)
        return true;
    if (m_exact || pos > m_source.Size())
        return false;
    m_taken = std::max(m_taken, pos);
    return true;
}

uint32_t ImageEnd::Exact()
{
    if (!m_exact) {
        m_known = FindImageEnd(m_source);
        m_exact = true;
    }
    return static_cast<uint32_t>(m_known);
}

bool ImageEnd::Confirmed()
{
    if (!m_exact) {
        // The last end marker in the head, if any, bounds the end from below.
        if (const uint32_t head =
                FindImageEnd(m_source.Data(), static_cast<uint32_t>(m_source.Reached())))
            m_known = std::max<uint64_t>(m_known, head);
        if (m_known == 0 || m_taken > m_known)
            Exact();
    }
    return m_taken <= m_known && m_known > 0;
}

std::optional<uint64_t> WalkToExifSegment(ByteSource& source, ImageEnd& limit)
{
    uint64_t pos = 2;  // after the start of image
    while (limit.Covers(pos + 2)) {
        if (!source.Reach(pos + 2))
            return std::nullopt;
        const unsigned char* data = source.Data();
        if (data[pos] != kMarkerPrefix)
            return std::nullopt;
        const unsigned char marker = data[pos + 1];
        if (marker == kMarkerPrefix) {  // fill byte before a marker
            ++pos;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage || marker == 0)
            return std::nullopt;
        if (IsStandalone(marker)) {
            pos += 2;
            continue;
        }
        if (!limit.Covers(pos + 4) || !source.Reach(pos + 4))
            return std::nullopt;
        const uint16_t length = ReadU16(source.Data() + pos + 2, false);
        const uint64_t end = pos + 2 + length;
        if (marker == kApp1) {
            const uint64_t identifierEnd = pos + 4 + kExifIdentifierSize;
            if (limit.Covers(identifierEnd) && source.Reach(identifierEnd) &&
                HasExifIdentifier(source.Data() + pos + 4, kExifIdentifierSize))
                return pos;
        }
        if (length < 2)
            return std::nullopt;
        pos = end;
    }
    return std::nullopt;
}

uint64_t FindExifApp1(ByteSource& source, ImageEnd& imageEnd)
{
    if (const std::optional<uint64_t> marker = WalkToExifSegment(source, imageEnd))
        return *marker;
    // The plain search needs every byte before the end of the image.
    const uint32_t end = imageEnd.Exact();
    if (!source.Reach(end))
        return end;
    const unsigned char* data = source.Data();
    const unsigned char app1[] = {kMarkerPrefix, kApp1};
    const void* found = memmem(data, end, app1, sizeof app1);
    return found ? static_cast<const unsigned char*>(found) - data : end;
}
