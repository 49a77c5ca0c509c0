// Reading only the parts of a JPEG file that its Exif parse needs: the head up
// to the end of the Exif segment, and the tail that holds the last end-of-image
// marker. A photo is mostly compressed image data that the parser never
// touches, so this reads a small fraction of each file.
#pragma once

#include <wx/ffile.h>

#include <cstdint>
#include <optional>
#include <vector>

struct JpegFileHead
{
    std::vector<unsigned char> bytes;  ///< the first bytes of the file
    bool wholeFile = false;            ///< bytes hold the whole file
    uint32_t imageEnd = 0;             ///< just past the file's last FF D9 (not set for a whole file)
};

/// Reads the head of a file of `size` bytes, and its tail to find the image
/// end. Nothing when a read fails or the head and tail are not enough to
/// parse from (no Exif segment found by the marker walk near the start, no
/// end-of-image marker near the end): the caller then reads the whole file.
/// Reads straight from the file: wxInputStream would clear each buffer before
/// filling it.
std::optional<JpegFileHead> ReadJpegHead(wxFFile& file, uint32_t size);
