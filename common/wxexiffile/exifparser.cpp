#include "wxexiffile.h"

#include "exiftags.h"
#include "jpegmarkers.h"

#include <algorithm>
#include <optional>

namespace {

constexpr uint16_t kTiffMagic = 42;
constexpr uint64_t kEntrySize = 12;
constexpr uint16_t kMinimumApp1Length = 16;

/// The directory at `pos` lies inside the block: its entry count, its
/// entries and its 4-byte next-directory offset.
bool DirectoryFits(const ExifBlock& block, uint64_t pos)
{
    return block.Contains(pos, 2) && block.Contains(pos, 6 + kEntrySize * block.U16(pos));
}

/// Calls `apply` with the block position of each entry of a directory that fits.
template <typename Apply>
void ForEachEntry(const ExifBlock& block, uint64_t directory, Apply apply)
{
    for (uint16_t k = 0, count = block.U16(directory); k < count; ++k)
        apply(directory + 2 + kEntrySize * k);
}

/// Room for a directory's count and at least part of it; otherwise the
/// pointer is taken to name no directory.
bool DirectoryPresent(const ExifBlock& block, uint64_t pos)
{
    return block.Contains(pos, 4);
}

}  // namespace

int wxEXIFFile::ParseJpeg(const unsigned char* data, uint32_t size)
{
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return EXIF_ERR_NO_JPEG;
    // Bytes after the last end-of-image marker (filler, appended data) are ignored.
    const uint32_t end = FindImageEnd(data, size);
    if (end == 0)
        return EXIF_ERR_NO_JPEG;
    Clear();
    return ParseExifSegment(data, end, FindExifApp1(data, end), nullptr);
}

int wxEXIFFile::ParseJpegHead(const unsigned char* head, uint32_t headSize, uint32_t imageEnd,
                              bool& needsWholeFile)
{
    needsWholeFile = false;
    if (!head || headSize < 4 || head[0] != 0xFF || head[1] != 0xD8)
        return EXIF_ERR_NO_JPEG;
    Clear();
    // Only a segment the marker walk finds is certain to be the whole file's
    // choice; the fallback search for FF E1 would need every byte.
    const std::optional<ExifSegment> segment = WalkToExifSegment(head, std::min(headSize, imageEnd));
    if (!segment || segment->end > headSize) {
        needsWholeFile = true;
        return EXIF_OK;
    }
    BlockWindow window{headSize - (segment->marker + 4)};
    const int code = ParseExifSegment(head, imageEnd, segment->marker, &window);
    needsWholeFile = window.neededMore;
    return code;
}

int wxEXIFFile::ParseExifSegment(const unsigned char* data, uint32_t end, uint64_t app1,
                                 BlockWindow* window)
{
    if (app1 + 4 > end)
        return EXIF_ERR_NO_EXIF;
    const uint16_t length = ReadU16(data + app1 + 2, false);
    if (app1 + 2 + length > end || length < kMinimumApp1Length)
        return EXIF_ERR_CORRUPT;
    // The block runs to the end of the image, not of the segment: data that
    // a truncated file lacks is caught by the bounds checks.
    const uint64_t blockStart = app1 + 4;
    return ParseExifBlock(data + blockStart, static_cast<uint32_t>(end - blockStart), window);
}

int wxEXIFFile::ParseExif(const unsigned char* block, uint32_t length)
{
    return ParseExifBlock(block, length, nullptr);
}

int wxEXIFFile::ParseExifBlock(const unsigned char* block, uint32_t length, BlockWindow* window)
{
    if (!block || !HasExifIdentifier(block, length))
        return EXIF_ERR_NO_EXIF;
    if (length < 14)
        return EXIF_ERR_CORRUPT;
    const unsigned char order = block[6];
    if (block[7] != order || (order != 'I' && order != 'M'))
        return EXIF_ERR_BYTE_ORDER;
    m_intelByteOrder = order == 'I';

    const ExifBlock exif{block, length, m_intelByteOrder, window};
    if (exif.U16(8) != kTiffMagic)
        return EXIF_ERR_CORRUPT;

    const uint64_t ifd0 = exif.U32(10) + kTiffStart;
    if (!DirectoryFits(exif, ifd0))
        return EXIF_ERR_CORRUPT;
    SubDirectories subDirectories{length, length};
    ForEachEntry(exif, ifd0, [&](uint64_t pos) {
        ApplyIfd0Entry(ReadIfdEntry(exif, pos), *this, subDirectories);
    });

    const uint64_t exifIfd = subDirectories.exif;
    if (DirectoryPresent(exif, exifIfd)) {
        if (!DirectoryFits(exif, exifIfd))
            return EXIF_ERR_CORRUPT;
        ForEachEntry(exif, exifIfd, [&](uint64_t pos) { ApplyExifIfdEntry(ReadIfdEntry(exif, pos), *this); });
    }

    const uint64_t gpsIfd = subDirectories.gps;
    if (!DirectoryPresent(exif, gpsIfd))
        return EXIF_OK;
    if (!DirectoryFits(exif, gpsIfd))
        return EXIF_ERR_CORRUPT;
    ForEachEntry(exif, gpsIfd, [&](uint64_t pos) { ApplyGpsEntry(exif, pos, m_gps); });
    return EXIF_OK;
}
