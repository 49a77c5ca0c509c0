// Bounds-checked access to the Exif block: the bytes from the "Exif"
// identifier of the APP1 segment to the end of the last end-of-image marker.
#pragma once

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

/// The six bytes that open the payload of an Exif APP1 segment.
inline bool HasExifIdentifier(const unsigned char* bytes, uint64_t available)
{
    static constexpr unsigned char identifier[] = {'E', 'x', 'i', 'f', 0, 0};
    return available >= sizeof identifier && std::memcmp(bytes, identifier, sizeof identifier) == 0;
}

/// The TIFF header starts 6 bytes into the block, after "Exif", 0, 0; TIFF
/// offsets count from there.
constexpr uint64_t kTiffStart = 6;

/// The part of the block in memory when only the head of a file was read.
struct BlockWindow
{
    uint64_t available;       ///< block bytes in memory, from its start
    bool neededMore = false;  ///< the parse wanted a byte beyond them
};

struct ExifBlock
{
    const unsigned char* data;
    uint32_t length;
    bool intel;
    BlockWindow* window = nullptr;  ///< none: all `length` bytes are in memory

    /// True when `size` bytes from `pos` lie inside the block. Positions are
    /// 64-bit so that an offset near 2^32 plus a size can never wrap.
    /// Bytes that lie inside but were not read make it false and are noted
    /// in the window, so that the caller parses the whole file instead.
    bool Contains(uint64_t pos, uint64_t size) const
    {
        if (pos > length || size > length - pos)
            return false;
        if (window && pos + size > window->available) {
            window->neededMore = true;
            return false;
        }
        return true;
    }

    /// Numbers at a block position the caller has checked with Contains.
    uint16_t U16(uint64_t pos) const { return ReadU16(data + pos, intel); }
    uint32_t U32(uint64_t pos) const { return ReadU32(data + pos, intel); }
};
