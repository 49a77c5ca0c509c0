// Reading only the parts of a JPEG file that its Exif parse needs: the head up
// to the end of the Exif segment, and the tail that holds the last end-of-image
// marker. A photo is mostly compressed image data that the parser never
// touches, so this reads a small fraction of each file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

/// Bytes of a file read from a position on, in a buffer that is filled
/// before it is read (so never cleared first).
class FilePart
{
public:
    const unsigned char* Data() const { return m_bytes.get(); }
    uint32_t Size() const { return m_size; }

    /// Makes the part `size` bytes long; the present bytes stay at its start
    /// and the caller fills the new ones after them.
    void GrowBack(uint32_t size);
    /// Makes the part `size` bytes long; the present bytes move to its end
    /// and the caller fills the new ones before them.
    void GrowFront(uint32_t size);
    unsigned char* MutableData() { return m_bytes.get(); }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    uint32_t m_size = 0;
};

struct JpegFileHead
{
    FilePart head;           ///< the first bytes of the file
    bool wholeFile = false;  ///< head holds the whole file
    uint32_t imageEnd = 0;   ///< just past the file's last FF D9 (not set for a whole file)
};

/// Reads count bytes of the open file from offset on, whatever its position;
/// fewer only at the end of the file or on an error. Returns how many.
size_t ReadFileBytes(int fd, uint64_t offset, unsigned char* bytes, size_t count);

/// Reads the head of the open file of `size` bytes, and its tail to find the
/// image end. Nothing when a read fails or the head and tail are not enough
/// to parse from (no Exif segment found by the marker walk near the start,
/// no end-of-image marker near the end): the caller then reads the whole file.
std::optional<JpegFileHead> ReadJpegHead(int fd, uint32_t size);
