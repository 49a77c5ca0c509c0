// Finding the Exif APP1 segment and the end of the image in a JPEG file image.
#pragma once

#include <cstdint>
#include <optional>

class ByteSource;

/// Position just past the last FF D9 (end of image) pair of the file; 0 when
/// there is none after the start marker.
uint32_t FindImageEnd(const unsigned char* data, uint32_t size);

/// The same over a source: the end of the image is looked for in the file's
/// last kilobytes first, then further back, in the end in the whole file.
/// 0 also when the source could not read what the search needs.
uint32_t FindImageEnd(ByteSource& source);

/// Walks the marker segments from the start of the file up to the start of
/// scan or the end of image and returns the position of the FF E1 marker of
/// the first APP1 whose payload begins with "Exif", 0, 0. Nothing when there
/// is none before `limit` or the marker structure breaks before one is found.
std::optional<uint64_t> WalkToExifSegment(ByteSource& source, uint32_t limit);

/// Position of the APP1 marker to decode: the walk's Exif segment, else the
/// first FF E1 pair anywhere before `end` (`end` when there is none), so
/// that files without a usable Exif segment get the plain search's result.
uint64_t FindExifApp1(ByteSource& source, uint32_t end);
