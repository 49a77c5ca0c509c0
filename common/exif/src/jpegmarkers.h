// Finding the Exif APP1 segment and the end of the image in a JPEG file image.
#pragma once

#include <cstdint>
#include <optional>

class ByteSource;

/// Position just past the last FF D9 (end of image) pair of the file; 0 when
/// there is none after the start marker.
uint32_t FindImageEnd(const unsigned char* data, uint32_t size);

/// An APP1 segment that carries the Exif identifier.
struct ExifSegment
{
    uint64_t marker;  ///< position of its FF E1 marker
    uint64_t end;     ///< position just past it, as its length field says
};

/// Walks the marker segments from the start of the file up to the start of
/// scan or the end of image and returns the first APP1 whose payload begins
/// with "Exif", 0, 0. Nothing when there is none before `limit` or the marker
/// structure breaks before one is found.
std::optional<ExifSegment> WalkToExifSegment(ByteSource& source, uint32_t limit);

/// Position of the APP1 marker to decode: the walk's Exif segment, else the
/// first FF E1 pair anywhere before `end` (`end` when there is none), so
/// that files without a usable Exif segment get the plain search's result.
uint64_t FindExifApp1(ByteSource& source, uint32_t end);
