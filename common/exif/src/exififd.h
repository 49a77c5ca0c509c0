// One decoded 12-byte directory entry of the Exif block, and the rationals
// stored in entries.
#pragma once

#include "exifblock.h"

#include <cstdint>
#include <string>
#include <vector>

/// TIFF field types the parser knows.
enum : uint16_t
{
    EXIF_TYPE_BYTE = 1,
    EXIF_TYPE_ASCII = 2,
    EXIF_TYPE_SHORT = 3,
    EXIF_TYPE_LONG = 4,
    EXIF_TYPE_RATIONAL = 5,
    EXIF_TYPE_UNDEFINED = 7,
    EXIF_TYPE_SLONG = 9,
    EXIF_TYPE_SRATIONAL = 10,
    /// Tag and type of an invalid entry; no decoded tag has this number.
    EXIF_INVALID = 0x00FF
};

struct ExifRational
{
    uint32_t numerator;
    uint32_t denominator;
};

struct IfdEntry
{
    uint16_t tag = EXIF_INVALID;
    uint16_t type = EXIF_INVALID;
    uint32_t value = 0;  ///< the value field as one number (an offset for long data)
    uint32_t count = 0;
    std::string bytes;              ///< BYTE and ASCII values
    std::vector<uint32_t> numbers;  ///< SHORT and LONG values
    /// RATIONAL values, and SRATIONAL ones of shutter speed and exposure bias
    std::vector<ExifRational> rationals;
};

/// Decodes the entry at block position `pos` and loads its values. An entry
/// that does not fit, has an unknown type or data beyond the block comes back
/// with tag EXIF_INVALID.
IfdEntry ReadIfdEntry(const ExifBlock& block, uint64_t pos);

/// The text of an ASCII value: the bytes as stored, one trailing NUL removed.
std::string AsciiText(const unsigned char* data, uint32_t count);

/// Numerator and denominator from 8 bytes in the given byte order.
ExifRational ReadRational(const unsigned char* bytes, bool intel);

/// The value of an unsigned rational; 0.0 for a zero denominator.
double RationalValue(ExifRational rational);
/// The value of a signed (SRATIONAL) rational; 0.0 for a zero denominator.
double SignedRationalValue(ExifRational rational);
