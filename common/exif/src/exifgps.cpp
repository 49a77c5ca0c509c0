/*
 * Decodes one entry of the GPS directory into the GPS part of the record. ApplyGpsEntry picks the
 * field by tag and fetches rational values through GpsRationals, which checks their place in the
 * block first. A reference may precede or follow its value, so whichever comes second applies the
 * sign. Values that fail the checks leave the record as it was.
 */
#include "exiftags.h"

#include "exif/record.h"

#include <vector>

namespace {

constexpr uint64_t kRationalSize = 8;

/// `count` rationals one after another from block position `pos`; nothing
/// when they do not all lie inside the block.
std::vector<double> GpsRationals(const ExifBlock& block, uint64_t pos, uint32_t count)
{
    std::vector<double> values;
    if (!block.Contains(pos, count * kRationalSize))
        return values;
    // A zero denominator yields 0.0 from RationalValue, so such a value still counts as read.
    for (uint32_t i = 0; i < count; ++i)
        values.push_back(
            RationalValue(ReadRational(block.Bytes(pos + i * kRationalSize), block.intel)));
    return values;
}

bool IsRationalType(uint16_t type)
{
    return type == EXIF_TYPE_RATIONAL || type == EXIF_TYPE_SRATIONAL;
}

char ReferenceChar(unsigned char reference)
{
    return reference == 0 ? '?' : static_cast<char>(reference);
}

// Degrees, minutes and seconds; the reference entry may come before or after.
void SetCoordinate(const std::vector<double>& values, double& degrees, double& minutes,
                   double& seconds, double& decimal, bool negative)
{
    // Needs three values. 48, 51 and 30 give 0.85 + 48 + 0.00833 = 48.85833, negated if the
    // reference already read was south or west.
    degrees = values[0];
    minutes = values[1];
    seconds = values[2];
    decimal = minutes / 60 + degrees + seconds / 3600;
    if (negative)
        decimal = -decimal;
}

}  // namespace

// The entry's 12 bytes at pos must have been checked with Contains by the caller.
void ApplyGpsEntry(const ExifBlock& block, uint64_t pos, ExifGpsInfo& gps)
{
    const uint16_t tag = block.U16(pos);
    const uint16_t type = block.U16(pos + 2);
    const uint32_t count = block.U32(pos + 4);
    // The sum is 64-bit, so an offset near 2^32 cannot wrap; offset 38 becomes block position 44.
    const uint64_t dataPos = block.U32(pos + 8) + kTiffStart;
    // Copied by value, because the checks made further down may invalidate the pointer from Bytes.
    const unsigned char reference = *block.Bytes(pos + 8);
    const bool threeRationals = IsRationalType(type) && count == 3;

    switch (tag) {
    case 0x0001:
        gps.latRef = ReferenceChar(reference);
        if (reference == 'S')
            gps.latitude = -gps.latitude;
        break;
    case 0x0002:
        if (const auto values = GpsRationals(block, dataPos, 3);
            threeRationals && !values.empty()) {
            SetCoordinate(values, gps.latDegrees, gps.latMinutes, gps.latSeconds, gps.latitude,
                          gps.latRef == 'S');
            gps.latitudeRead = true;
        }
        break;
    case 0x0003:
        gps.lonRef = ReferenceChar(reference);
        if (reference == 'W')
            gps.longitude = -gps.longitude;
        break;
    case 0x0004:
        if (const auto values = GpsRationals(block, dataPos, 3);
            threeRationals && !values.empty()) {
            SetCoordinate(values, gps.lonDegrees, gps.lonMinutes, gps.lonSeconds, gps.longitude,
                          gps.lonRef == 'W');
            gps.longitudeRead = true;
        }
        break;
    case 0x0005:
        gps.altitudeRef = reference;
        if (reference == 1)
            gps.altitude = -gps.altitude;
        break;
    case 0x0006:
        if (const auto values = GpsRationals(block, dataPos, 1);
            IsRationalType(type) && !values.empty()) {
            // The entry's count is not compared here: the first rational is taken, and 120 with
            // reference 1 becomes -120.
            gps.altitude = gps.altitudeRef == 1 ? -values[0] : values[0];
            gps.altitudeRead = true;
        }
        break;
    case 0x0007:
        if (const auto values = GpsRationals(block, dataPos, 3);
            threeRationals && !values.empty()) {
            gps.timeHour = values[0];
            gps.timeMinute = values[1];
            gps.timeSecond = values[2];
        }
        break;
    case 0x000B:
        if (const auto values = GpsRationals(block, dataPos, 1);
            IsRationalType(type) && !values.empty())
            gps.dop = values[0];
        break;
    case 0x001D:
        // The count comes from the file, so it is checked before the copy. A ten-character date
        // with its NUL has count 11; AsciiText drops the NUL.
        if (type == EXIF_TYPE_ASCII && block.Contains(dataPos, count))
            gps.dateStamp = AsciiText(block.Bytes(dataPos), count);
        break;
    default:
        break;
    }
}
