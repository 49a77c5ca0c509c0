// GPS directory rules: sign from either reference entry, type and count
// conditions, reference bytes, and data read at the offset in the value field.
#include "exactparse.h"
#include "jpegbuilder.h"

#include <gtest/gtest.h>

namespace {

ExifGpsInfo ParseGps(std::vector<TiffEntry> entries, ByteOrder order = ByteOrder::Intel)
{
    TiffBlock tiff(order);
    tiff.ifd0.push_back(Ascii(0x010F, "Make"));
    tiff.gps = std::move(entries);
    const ParsedImage outcome = ParseExactCopy(ExifJpeg(tiff));
    EXPECT_EQ(outcome.result, ParseResult::Ok);
    return outcome.record.gps;
}

TiffEntry Latitude()
{
    return Rational(0x0002, {{48, 1}, {30, 1}, {36, 1}});
}

const double kLatitude = 30.0 / 60 + 48 + 36.0 / 3600;

TEST(GpsRules, LatitudeSignFromReferenceBeforeOrAfter)
{
    EXPECT_EQ(ParseGps({Ascii(0x0001, "S"), Latitude()}).latitude, -kLatitude);
    EXPECT_EQ(ParseGps({Latitude(), Ascii(0x0001, "S")}).latitude, -kLatitude);
    EXPECT_EQ(ParseGps({Latitude(), Ascii(0x0001, "N")}).latitude, kLatitude);
    // A second southern reference negates again.
    EXPECT_EQ(ParseGps({Latitude(), Ascii(0x0001, "S"), Ascii(0x0001, "S")}).latitude, kLatitude);
}

TEST(GpsRules, LongitudeSignFromReferenceBeforeOrAfter)
{
    const TiffEntry longitude = Rational(0x0004, {{122, 1}, {25, 1}, {9, 2}});
    const double value = 25.0 / 60 + 122 + 4.5 / 3600;
    EXPECT_EQ(ParseGps({Ascii(0x0003, "W"), longitude}).longitude, -value);
    EXPECT_EQ(ParseGps({longitude, Ascii(0x0003, "W")}).longitude, -value);
    const ExifGpsInfo east = ParseGps({longitude, Ascii(0x0003, "E")});
    EXPECT_EQ(east.longitude, value);
    EXPECT_EQ(east.lonRef, 'E');
    EXPECT_EQ(east.lonDegrees, 122.0);
    EXPECT_EQ(east.lonMinutes, 25.0);
    EXPECT_EQ(east.lonSeconds, 4.5);
    EXPECT_TRUE(east.longitudeRead);
    EXPECT_FALSE(east.latitudeRead);
}

TEST(GpsRules, ReferenceBytes)
{
    const ExifGpsInfo none = ParseGps({Latitude()});
    EXPECT_EQ(none.latRef, '?');
    EXPECT_EQ(none.lonRef, '?');
    EXPECT_EQ(none.latitude, kLatitude);
    // The first byte of the value field whatever the type; a NUL reads as '?'.
    EXPECT_EQ(ParseGps({Bytes(0x0001, TIFF_ASCII, std::string(2, '\0'))}).latRef, '?');
    EXPECT_EQ(ParseGps({Short(0x0003, {'W'})}, ByteOrder::Intel).lonRef, 'W');
    // Big-endian, the first byte of a SHORT is its high byte: 0.
    EXPECT_EQ(ParseGps({Short(0x0003, {'W'})}, ByteOrder::Motorola).lonRef, '?');
}

TEST(GpsRules, CoordinateConditions)
{
    // Count other than 3, and a type other than RATIONAL/SRATIONAL, are skipped.
    EXPECT_EQ(ParseGps({Rational(0x0002, {{48, 1}, {30, 1}})}).latDegrees, 0.0);
    EXPECT_EQ(ParseGps({Long(0x0002, {48, 30, 36})}).latDegrees, 0.0);
    // What was skipped is not read; zeros that were stored are.
    EXPECT_FALSE(ParseGps({Rational(0x0002, {{48, 1}, {30, 1}})}).latitudeRead);
    EXPECT_FALSE(ParseGps({Long(0x0002, {48, 30, 36})}).latitudeRead);
    EXPECT_TRUE(ParseGps({Rational(0x0002, {{0, 1}, {0, 1}, {0, 1}})}).latitudeRead);
    // SRATIONAL is accepted; its sign bits are not interpreted.
    const ExifGpsInfo signedEntry = ParseGps({SRational(0x0002, {{-1, 1}, {0, 1}, {0, 1}})});
    EXPECT_EQ(signedEntry.latDegrees, 4294967295.0);
    // Rationals reaching beyond the block are skipped.
    EXPECT_EQ(ParseGps({Latitude().WithValueField(0xFFFFFFF0)}).latDegrees, 0.0);
    EXPECT_FALSE(ParseGps({Latitude().WithValueField(0xFFFFFFF0)}).latitudeRead);
}

TEST(GpsRules, Altitude)
{
    const TiffEntry below = Bytes(0x0005, TIFF_BYTE, std::string(1, '\x01'));
    const TiffEntry above = Bytes(0x0005, TIFF_BYTE, std::string(1, '\0'));
    const TiffEntry altitude = Rational(0x0006, {{1255, 10}});
    EXPECT_EQ(ParseGps({below, altitude}).altitude, -125.5);
    EXPECT_EQ(ParseGps({altitude, below}).altitude, -125.5);
    EXPECT_EQ(ParseGps({above, altitude}).altitude, 125.5);
    EXPECT_EQ(ParseGps({altitude, below}).altitudeRef, 1);
    // Any count: one rational is read at the value field's offset.
    EXPECT_EQ(ParseGps({Rational(0x0006, {{3, 2}, {7, 1}})}).altitude, 1.5);
    // Read even at sea level; a reference alone is no altitude.
    EXPECT_TRUE(ParseGps({Rational(0x0006, {{0, 1}})}).altitudeRead);
    EXPECT_FALSE(ParseGps({below}).altitudeRead);
}

TEST(GpsRules, TimeDopAndDate)
{
    const ExifGpsInfo gps = ParseGps({Rational(0x0007, {{17, 1}, {21, 1}, {55, 10}}),
                                      SRational(0x000B, {{23, 10}}), Ascii(0x001D, "2023:09:01")});
    EXPECT_EQ(gps.timeHour, 17.0);
    EXPECT_EQ(gps.timeMinute, 21.0);
    EXPECT_EQ(gps.timeSecond, 5.5);
    EXPECT_EQ(gps.dop, 2.3);
    EXPECT_EQ(gps.dateStamp, "2023:09:01");
    EXPECT_EQ(ParseGps({Rational(0x0007, {{17, 1}, {21, 1}})}).timeHour, 0.0);
    EXPECT_EQ(ParseGps({Bytes(0x001D, TIFF_UNDEFINED, "2023:09:01")}).dateStamp, "");
    EXPECT_EQ(ParseGps({Ascii(0x001D, "2023:09:01").WithCount(0xFFFFFFFF)}).dateStamp, "");
}

TEST(GpsRules, DirectoryBounds)
{
    TiffBlock beyond;
    beyond.ifd0.push_back(Ascii(0x010F, "Make"));
    beyond.gps.push_back(Latitude());
    beyond.gpsPointer.WithValueField(0xFFFFFFFA);
    const ParsedImage skipped = ParseExactCopy(ExifJpeg(beyond));
    EXPECT_EQ(skipped.result, ParseResult::Ok);
    EXPECT_EQ(skipped.record.gps.latDegrees, 0.0);

    TiffBlock overlong = beyond;
    overlong.gpsPointer.valueField = static_cast<uint32_t>(overlong.Bytes().size());
    overlong.trailer = std::string("\x10\x00\x00\x00", 4);  // 16 entries, none there
    const ParsedImage corrupt = ParseExactCopy(ExifJpeg(overlong));
    EXPECT_EQ(corrupt.result, ParseResult::Corrupt);
    EXPECT_EQ(corrupt.record.make, "Make");
}

}  // namespace
