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

/// The end of the image, found only where a result depends on it. Until
/// then a position within the file is taken to lie before the end; once the
/// parse is done, Confirmed says whether that held. Usually it does: an end
/// marker read in the head (a thumbnail's, in the Exif segment) bounds the
/// end from below, so the file's tail is never read.
class ImageEnd
{
public:
    /// An end still to be found in the source.
    explicit ImageEnd(ByteSource& source);
    /// An end already known.
    ImageEnd(ByteSource& source, uint64_t end);

    /// True when `pos` lies at or before the end of the image, or is taken
    /// to until Confirmed.
    bool Covers(uint64_t pos);

    /// The exact end; 0 when the file has no end marker. From here on
    /// Covers answers exactly.
    uint32_t Exact();

    /// True when every position taken to lie before the end does, by the
    /// markers in the head read so far or else by the exact end.
    bool Confirmed();

private:
    ByteSource& m_source;
    uint64_t m_known = 0;  ///< the end lies here or later
    uint64_t m_taken = 0;  ///< the furthest position taken to lie before the end
    bool m_exact = false;  ///< m_known is the end itself
};

/// Walks the marker segments from the start of the file up to the start of
/// scan or the end of image and returns the position of the FF E1 marker of
/// the first APP1 whose payload begins with "Exif", 0, 0. Nothing when there
/// is none before `limit` or the marker structure breaks before one is found.
std::optional<uint64_t> WalkToExifSegment(ByteSource& source, ImageEnd& limit);

/// Position of the APP1 marker to decode: the walk's Exif segment, else the
/// first FF E1 pair anywhere before the end (the end when there is none),
/// so that files without a usable Exif segment get the plain search's result.
uint64_t FindExifApp1(ByteSource& source, ImageEnd& end);
