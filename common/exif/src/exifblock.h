// Bounds-checked access to the Exif block: the bytes from the "Exif"
// identifier of the APP1 segment to the end of the last end-of-image marker.
#pragma once

#include "bytesource.h"
#include "jpegmarkers.h"

#include <cstdint>
#include <cstring>

/// A 16-bit number stored in the given byte order (true: least significant first).
inline uint16_t ReadU16(const unsigned char* bytes, bool intel)
{
    return intel ? static_cast<uint16_t>(bytes[0] | bytes[1] << 8)
                 : static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

/// A 32-bit number stored in the given byte order.
inline uint32_t ReadU32(const unsigned char* bytes, bool intel)
{
    const uint32_t high = ReadU16(bytes + (intel ? 2 : 0), intel);
    const uint32_t low = ReadU16(bytes + (intel ? 0 : 2), intel);
    return high << 16 | low;
}

constexpr uint64_t kExifIdentifierSize = 6;

/// The six bytes that open the payload of an Exif APP1 segment.
inline bool HasExifIdentifier(const unsigned char* bytes, uint64_t available)
{
    static constexpr unsigned char identifier[kExifIdentifierSize] = {'E', 'x', 'i', 'f', 0, 0};
    return available >= sizeof identifier && std::memcmp(bytes, identifier, sizeof identifier) == 0;
}

/// The TIFF header starts 6 bytes into the block, after "Exif", 0, 0; TIFF
/// offsets count from there.
constexpr uint64_t kTiffStart = 6;

struct ExifBlock
{
    ByteSource& source;
    uint64_t start;  ///< where the block starts in the source
    ImageEnd& end;   ///< where it ends
    bool intel;

    /// True when `size` bytes from `pos` lie inside the block and could be
    /// read. Positions are 64-bit so that an offset near 2^32 plus a size can
    /// never wrap.
    bool Contains(uint64_t pos, uint64_t size) const
    {
        return end.Covers(start + pos + size) && source.Reach(start + pos + size);
    }

    /// The bytes at a block position the caller has checked with Contains,
    /// valid until the next check.
    const unsigned char* Bytes(uint64_t pos) const { return source.Data() + start + pos; }

    /// Numbers at a block position the caller has checked with Contains.
    uint16_t U16(uint64_t pos) const { return ReadU16(Bytes(pos), intel); }
    uint32_t U32(uint64_t pos) const { return ReadU32(Bytes(pos), intel); }
};
