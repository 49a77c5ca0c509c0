#include "exif/parser.h"

#include "bytesource.h"
#include "exiftags.h"
#include "jpegmarkers.h"
#include "sourceparser.h"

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

/// Parses the APP1 segment at app1 of an image ending at end.
ParseResult ParseExifSegment(ByteSource& source, ImageEnd& end, uint64_t app1, ExifRecord& record)
{
    if (!end.Covers(app1 + 4))
        return ParseResult::NoExif;
    if (!source.Reach(app1 + 4))
        return ParseResult::Corrupt;
    const uint16_t length = ReadU16(source.Data() + app1 + 2, false);
    const uint64_t segmentEnd = app1 + 2 + length;
    if (length < kMinimumApp1Length || !end.Covers(segmentEnd))
        return ParseResult::Corrupt;
    // Most of what the parse reads lies in the segment: one read for all of it.
    if (!source.Reach(segmentEnd))
        return ParseResult::Corrupt;
    // The block runs to the end of the image, not of the segment: data that
    // a truncated file lacks is caught by the bounds checks.
    return ParseExifBlock(source, app1 + 4, end, record);
}

bool StartsAsJpeg(ByteSource& source)
{
    return source.Size() >= 4 && source.Reach(2) && source.Data()[0] == 0xFF &&
           source.Data()[1] == 0xD8;
}

}  // namespace

ParseResult ParseJpeg(const unsigned char* data, uint32_t size, ExifRecord& record)
{
    if (!data)
        return ParseResult::NoJpeg;
    // All of it in memory: the exact end costs one search, and this parse
    // stays the reference that reading on demand must match.
    MemoryByteSource source(data, size);
    if (!StartsAsJpeg(source))
        return ParseResult::NoJpeg;
    const uint32_t exact = FindImageEnd(data, size);
    if (exact == 0)
        return ParseResult::NoJpeg;
    ImageEnd end(source, exact);
    record = ExifRecord{};
    return ParseExifSegment(source, end, FindExifApp1(source, end), record);
}

ParseResult ParseJpegSource(ByteSource& source, ExifRecord& record)
{
    if (!StartsAsJpeg(source))
        return ParseResult::NoJpeg;
    // Bytes after the last end-of-image marker (filler, appended data) are
    // ignored. The parse goes first, as it usually meets an end marker on its
    // way; where what it took to lie before the end does not, it is parsed
    // again with the exact end, from the bytes it has read.
    ImageEnd end(source);
    ExifRecord parsed;
    ParseResult result = ParseExifSegment(source, end, FindExifApp1(source, end), parsed);
    if (!end.Confirmed()) {
        const uint32_t exact = end.Exact();
        if (exact == 0)
            return ParseResult::NoJpeg;
        ImageEnd known(source, exact);
        parsed = ExifRecord{};
        result = ParseExifSegment(source, known, FindExifApp1(source, known), parsed);
    }
    record = std::move(parsed);
    return result;
}

ParseResult ParseExifBlock(ByteSource& source, uint64_t start, uint32_t length, ExifRecord& record)
{
    ImageEnd end(source, start + length);
    return ParseExifBlock(source, start, end, record);
}

ParseResult ParseExifBlock(ByteSource& source, uint64_t start, ImageEnd& end, ExifRecord& record)
{
    const ExifBlock block{source, start, end, false};
    if (!block.Contains(0, kExifIdentifierSize) ||
        !HasExifIdentifier(block.Bytes(0), kExifIdentifierSize))
        return ParseResult::NoExif;
    if (!block.Contains(0, 14))
        return ParseResult::Corrupt;
    const unsigned char order = block.Bytes(0)[6];
    if (block.Bytes(0)[7] != order || (order != 'I' && order != 'M'))
        return ParseResult::ByteOrder;
    record.intelByteOrder = order == 'I';
    const ExifBlock tiff{source, start, end, record.intelByteOrder};
    if (tiff.U16(8) != kTiffMagic)
        return ParseResult::Corrupt;

    const uint64_t ifd0 = tiff.U32(10) + kTiffStart;
    if (!DirectoryFits(tiff, ifd0))
        return ParseResult::Corrupt;
    SubDirectories subDirectories;
    ForEachEntry(tiff, ifd0, [&](uint64_t pos) {
        ApplyIfd0Entry(ReadIfdEntry(tiff, pos), record, subDirectories);
    });

    const uint64_t exifIfd = subDirectories.exif;
    if (DirectoryPresent(tiff, exifIfd)) {
        if (!DirectoryFits(tiff, exifIfd))
            return ParseResult::Corrupt;
        ForEachEntry(tiff, exifIfd,
                     [&](uint64_t pos) { ApplyExifIfdEntry(ReadIfdEntry(tiff, pos), record); });
    }

    const uint64_t gpsIfd = subDirectories.gps;
    if (!DirectoryPresent(tiff, gpsIfd))
        return ParseResult::Ok;
    if (!DirectoryFits(tiff, gpsIfd))
        return ParseResult::Corrupt;
    ForEachEntry(tiff, gpsIfd, [&](uint64_t pos) { ApplyGpsEntry(tiff, pos, record.gps); });
    return ParseResult::Ok;
}
