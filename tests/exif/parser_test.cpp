// The parser as a whole: every decoded tag of a camera's entries, the same
// record from either byte order, a record cleared between images, and blocks
// too short or missing. Edge cases of single values are rows of
// parsecases_test.cpp.
#include "exactparse.h"
#include "photos.h"
#include "recordfields.h"

#include "bytesource.h"
#include "sourceparser.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseJpeg, MissingImageIsNotJpeg)
{
    ExifRecord record;
    // The size of 100 is a claim without data behind it; the pointer must be tested before the
    // size is relied on.
    EXPECT_EQ(ParseJpeg(nullptr, 100, record), ParseResult::NoJpeg);
}

TEST(ParseJpeg, ClearsValuesOfAnEarlierImage)
{
    // Shared by both calls below. ParseJpeg fills a record owned by the caller, so resetting it is
    // part of the parser's job and not the caller's.
    ExifRecord record;
    const std::string first = ExifJpeg(CameraBlock(ByteOrder::Intel));
    TiffBlock makeOnly;
    makeOnly.ifd0.push_back(Ascii(0x010F, "Fresh"));
    const std::string second = ExifJpeg(makeOnly);
    // Has to succeed, or the record would hold no old values and the final comparison would prove
    // nothing.
    ASSERT_EQ(ParseJpeg(reinterpret_cast<const unsigned char*>(first.data()),
                        static_cast<uint32_t>(first.size()), record),
              ParseResult::Ok);
    ASSERT_EQ(ParseJpeg(reinterpret_cast<const unsigned char*>(second.data()),
                        static_cast<uint32_t>(second.size()), record),
              ParseResult::Ok);
    // The reference comes from a separate parse of the same bytes, so it covers all fields that
    // RecordFields lists without naming them here.
    EXPECT_EQ(RecordFields(record), RecordFields(ParseExactCopy(second).record));
}

// Lengths around the two thresholds of a block: below 6 bytes no signature can match, and from 6
// to 13 bytes a matching signature lacks its full TIFF header.
TEST(ParseExif, ShortBlocks)
{
    ExifRecord record;
    const auto parse = [&](const std::string& block) {
        // The source is built over the string's own bytes with its exact size, and the string
        // outlives the call. Offset 0 and the full size make the whole source the block.
        MemoryByteSource source(reinterpret_cast<const unsigned char*>(block.data()),
                                static_cast<uint32_t>(block.size()));
        return ParseExifBlock(source, 0, source.Size(), record);
    };
    // Zero bytes must give a result without a read, as there is no first byte to compare.
    EXPECT_EQ(parse(std::string()), ParseResult::NoExif);
    EXPECT_EQ(parse(std::string("Exif\0", 5)), ParseResult::NoExif);
    // Full length, 14 bytes, so the altered sixth byte alone causes the rejection.
    EXPECT_EQ(parse(std::string("Exif\0\1II*\0\x08\0\0\0", 14)), ParseResult::NoExif);
    // One byte less than the smallest complete block. The signature matches, which turns the
    // answer from no Exif into corrupt.
    EXPECT_EQ(parse(std::string("Exif\0\0II*\0\x08\0\0", 13)), ParseResult::Corrupt);
}

TEST(ParseExif, ByteOrderSymmetry)
{
    // The same entries in either byte order give the same record.
    const ParsedImage intel = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Intel)));
    const ParsedImage motorola = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Motorola)));
    // Stops here on failure, since equal but empty records would satisfy the comparison at the
    // end.
    ASSERT_EQ(intel.result, ParseResult::Ok);
    ASSERT_EQ(motorola.result, ParseResult::Ok);
    EXPECT_TRUE(intel.record.intelByteOrder);
    // Shows that the two inputs really were read in different orders; otherwise the equality below
    // would hold trivially.
    EXPECT_FALSE(motorola.record.intelByteOrder);
    EXPECT_EQ(RecordFields(intel.record), RecordFields(motorola.record));
}

// The result code is not checked here; ByteOrderSymmetry already requires Ok for the same block.
TEST(ParseExif, EveryDecodedTag)
{
    // Expected values written out from CameraBlock's entries and the rules.
    const ExifRecord r = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Motorola))).record;
    EXPECT_EQ(r.bitsPerSample, 8);
    EXPECT_EQ(r.imageDescription, "Harbour at dusk");
    EXPECT_EQ(r.make, "Canon");
    EXPECT_EQ(r.model, "Canon EOS 5D Mark III");
    EXPECT_EQ(r.orientation, 6);
    EXPECT_EQ(r.xResolution, 72.0);
    EXPECT_EQ(r.yResolution, 300.0);
    EXPECT_EQ(r.resolutionUnit, 2);
    EXPECT_EQ(r.software, "Firmware 1.2.3");
    EXPECT_EQ(r.dateTime, "2023:09:01 17:21:05");
    EXPECT_EQ(r.copyright, "Tyler");
    EXPECT_EQ(r.exposureTime, 1.0 / 125);
    EXPECT_EQ(r.fNumber, 5.6);
    EXPECT_EQ(r.exposureProgram, 2);
    EXPECT_EQ(r.isoSpeed, 320);
    EXPECT_EQ(r.dateTimeOriginal, "2023:09:01 17:21:06");
    EXPECT_EQ(r.dateTimeDigitized, "2023:09:01 17:21:07");
    EXPECT_EQ(r.shutterSpeedValue, 7.0);
    // Written as the division itself: -1/3 has no exact double, and EXPECT_EQ allows no tolerance.
    EXPECT_EQ(r.exposureBias, -1.0 / 3);
    EXPECT_EQ(r.subjectDistance, 3.7);
    EXPECT_EQ(r.meteringMode, 5);
    EXPECT_EQ(r.flashFired, 1);
    EXPECT_EQ(r.flashMode, 3);
    EXPECT_EQ(r.focalLength, 135.0);
    EXPECT_EQ(r.subSecTimeOriginal, "64");
    EXPECT_EQ(r.imageWidth, 5760u);
    EXPECT_EQ(r.imageHeight, 3840u);
    EXPECT_EQ(r.lens.focalPlaneXResolution, 5760000.0 / 1461);
    // 3840000/972 is about 3950.617, again kept as a quotient for the exact comparison.
    EXPECT_EQ(r.lens.focalPlaneYResolution, 3840000.0 / 972);
    EXPECT_EQ(r.lens.focalPlaneResolutionUnit, 2);
    EXPECT_EQ(r.focalLength35mm, 135);
    EXPECT_EQ(r.lens.minFocalLength, 28.0);
    EXPECT_EQ(r.lens.maxFocalLength, 135.0);
    EXPECT_EQ(r.lens.fNumberMinFocal, 3.5);
    EXPECT_EQ(r.lens.fNumberMaxFocal, 5.6);
    EXPECT_EQ(r.lens.lensMake, "Canon");
    EXPECT_EQ(r.lens.lensModel, "EF28-135mm f/3.5-5.6 IS USM");
    EXPECT_EQ(r.gps.latitude, -(51.0 / 60 + 33 + 36.0 / 3600));
    // 70 degrees and 39 minutes make 70.65, negative for west.
    EXPECT_EQ(r.gps.longitude, -(39.0 / 60 + 70));
    EXPECT_EQ(r.gps.altitude, -12.5);
    EXPECT_EQ(r.gps.dateStamp, "2023:09:01");
    EXPECT_EQ(r.gps.dop, 2.3);
    EXPECT_EQ(r.gps.timeSecond, 5.0);
    EXPECT_EQ(r.fileName, "");
}

}  // namespace
