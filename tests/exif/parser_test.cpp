// The parser as a whole: every decoded tag of a camera's entries, the same
// record from either byte order, a record cleared between images, and blocks
// too short or missing. Edge cases of single values are rows of
// parsecases_test.cpp.
#include "exactparse.h"
#include "photos.h"
#include "recordfields.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseJpeg, MissingImageIsNotJpeg)
{
    wxEXIFFile record;
    EXPECT_EQ(record.ParseJpeg(nullptr, 100), EXIF_ERR_NO_JPEG);
}

TEST(ParseJpeg, ClearsValuesOfAnEarlierImage)
{
    wxEXIFFile record;
    const std::string first = ExifJpeg(CameraBlock(ByteOrder::Intel));
    TiffBlock makeOnly;
    makeOnly.ifd0.push_back(Ascii(0x010F, "Fresh"));
    const std::string second = ExifJpeg(makeOnly);
    ASSERT_EQ(record.ParseJpeg(reinterpret_cast<const unsigned char*>(first.data()),
                               static_cast<uint32_t>(first.size())),
              EXIF_OK);
    ASSERT_EQ(record.ParseJpeg(reinterpret_cast<const unsigned char*>(second.data()),
                               static_cast<uint32_t>(second.size())),
              EXIF_OK);
    EXPECT_EQ(RecordFields(record), RecordFields(ParseExactCopy(second).record));
}

TEST(ParseExif, ShortBlocks)
{
    wxEXIFFile record;
    const auto parse = [&](const std::string& block) {
        return record.ParseExif(reinterpret_cast<const unsigned char*>(block.data()),
                                static_cast<uint32_t>(block.size()));
    };
    EXPECT_EQ(record.ParseExif(nullptr, 100), EXIF_ERR_NO_EXIF);
    EXPECT_EQ(parse(std::string("Exif\0", 5)), EXIF_ERR_NO_EXIF);
    EXPECT_EQ(parse(std::string("Exif\0\1II*\0\x08\0\0\0", 14)), EXIF_ERR_NO_EXIF);
    EXPECT_EQ(parse(std::string("Exif\0\0II*\0\x08\0\0", 13)), EXIF_ERR_CORRUPT);
}

TEST(ParseExif, ByteOrderSymmetry)
{
    // The same entries in either byte order give the same record.
    const ParsedImage intel = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Intel)));
    const ParsedImage motorola = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Motorola)));
    ASSERT_EQ(intel.code, EXIF_OK);
    ASSERT_EQ(motorola.code, EXIF_OK);
    EXPECT_TRUE(intel.record.m_intelByteOrder);
    EXPECT_FALSE(motorola.record.m_intelByteOrder);
    EXPECT_EQ(RecordFields(intel.record), RecordFields(motorola.record));
}

TEST(ParseExif, EveryDecodedTag)
{
    // Expected values written out from CameraBlock's entries and the rules.
    const wxEXIFFile r = ParseExactCopy(ExifJpeg(CameraBlock(ByteOrder::Motorola))).record;
    EXPECT_EQ(r.m_bitsPerSample, 8);
    EXPECT_EQ(r.m_imageDescription, "Harbour at dusk");
    EXPECT_EQ(r.m_make, "Canon");
    EXPECT_EQ(r.m_model, "Canon EOS 5D Mark III");
    EXPECT_EQ(r.m_orientation, 6);
    EXPECT_EQ(r.m_xResolution, 72.0);
    EXPECT_EQ(r.m_yResolution, 300.0);
    EXPECT_EQ(r.m_resolutionUnit, 2);
    EXPECT_EQ(r.m_software, "Firmware 1.2.3");
    EXPECT_EQ(r.m_dateTime, "2023:09:01 17:21:05");
    EXPECT_EQ(r.m_copyright, "Tyler");
    EXPECT_EQ(r.m_exposureTime, 1.0 / 125);
    EXPECT_EQ(r.m_fNumber, 5.6);
    EXPECT_EQ(r.m_exposureProgram, 2);
    EXPECT_EQ(r.m_isoSpeed, 320);
    EXPECT_EQ(r.m_dateTimeOriginal, "2023:09:01 17:21:06");
    EXPECT_EQ(r.m_dateTimeDigitized, "2023:09:01 17:21:07");
    EXPECT_EQ(r.m_shutterSpeedValue, 7.0);
    EXPECT_EQ(r.m_exposureBias, -1.0 / 3);
    EXPECT_EQ(r.m_subjectDistance, 3.7);
    EXPECT_EQ(r.m_meteringMode, 5);
    EXPECT_EQ(r.m_flashFired, 1);
    EXPECT_EQ(r.m_flashMode, 3);
    EXPECT_EQ(r.m_focalLength, 135.0);
    EXPECT_EQ(r.m_subSecTimeOriginal, "64");
    EXPECT_EQ(r.m_imageWidth, 5760u);
    EXPECT_EQ(r.m_imageHeight, 3840u);
    EXPECT_EQ(r.m_lens.focalPlaneXResolution, 5760000.0 / 1461);
    EXPECT_EQ(r.m_lens.focalPlaneYResolution, 3840000.0 / 972);
    EXPECT_EQ(r.m_lens.focalPlaneResolutionUnit, 2);
    EXPECT_EQ(r.m_focalLength35mm, 135);
    EXPECT_EQ(r.m_lens.minFocalLength, 28.0);
    EXPECT_EQ(r.m_lens.maxFocalLength, 135.0);
    EXPECT_EQ(r.m_lens.fNumberMinFocal, 3.5);
    EXPECT_EQ(r.m_lens.fNumberMaxFocal, 5.6);
    EXPECT_EQ(r.m_lens.lensMake, "Canon");
    EXPECT_EQ(r.m_lens.lensModel, "EF28-135mm f/3.5-5.6 IS USM");
    EXPECT_EQ(r.m_gps.latitude, -(51.0 / 60 + 33 + 36.0 / 3600));
    EXPECT_EQ(r.m_gps.longitude, -(39.0 / 60 + 70));
    EXPECT_EQ(r.m_gps.altitude, -12.5);
    EXPECT_EQ(r.m_gps.dateStamp, "2023:09:01");
    EXPECT_EQ(r.m_gps.dop, 2.3);
    EXPECT_EQ(r.m_gps.timeSecond, 5.0);
    EXPECT_EQ(r.m_fileName, "");
}

}  // namespace
