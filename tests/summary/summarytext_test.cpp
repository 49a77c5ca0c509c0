// The rendered summary block: its exact text for default and filled records,
// and how record values reach their lines.
#include "summaryfixtures.h"

#include "exif/record.h"
#include "exif/summary.h"

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

namespace {

TEST(RenderSummary, DefaultRecordGivesTheFixedBlock)
{
    ExifRecord record;
    EXPECT_EQ(SummaryBlock(record), kDefaultSummary);
}

TEST(RenderSummary, FilledRecordGivesEveryValueOnItsLine)
{
    ExifRecord record;
    FillEveryField(record);
    EXPECT_EQ(SummaryBlock(record), kFilledSummary);
}

TEST(RenderSummary, EachBlockRenderedAfresh)
{
    // Nothing of a block rendered before, of another record, shows in the next.
    ExifRecord filled;
    FillEveryField(filled);
    ASSERT_EQ(RenderSummary(filled), kFilledSummary);
    EXPECT_EQ(RenderSummary(ExifRecord{}), kDefaultSummary);
    EXPECT_EQ(RenderSummary(filled), kFilledSummary);
}

TEST(RenderSummary, SouthernLatitudeNegatedWithStoredParts)
{
    // The rationals 33/1, 52/1, 48/10 with reference S, combined as the parser does.
    ExifRecord record;
    record.gps.latDegrees = 33.0 / 1;
    record.gps.latMinutes = 52.0 / 1;
    record.gps.latSeconds = 48.0 / 10;
    record.gps.latRef = 'S';
    record.gps.latitude =
        -(record.gps.latMinutes / 60 + record.gps.latDegrees + record.gps.latSeconds / 3600);
    EXPECT_EQ(LineWithLabel(SummaryBlock(record), "GPS Latitude"),
              "GPS Latitude         : -33.868 deg (33 deg, 52 min, 4.8 sec S)");
}

TEST(RenderSummary, TextFieldsEndAtTheirFirstNulAndKeepSpaces)
{
    ExifRecord record;
    record.make = std::string("Canon\0\0\0\0", 9);
    record.model = "EOS 40D   ";
    record.lens.lensModel = std::string("EF-S 18-55\0garbage", 18);
    const wxString block = SummaryBlock(record);
    EXPECT_EQ(LineWithLabel(block, "Camera make"), "Camera make          : Canon");
    EXPECT_EQ(LineWithLabel(block, "Camera model"), "Camera model         : EOS 40D   ");
    EXPECT_EQ(LineWithLabel(block, "Lens model"), "Lens model           : EF-S 18-55");
    EXPECT_EQ(wxSplit(block, '\n', '\0').size(), 44u);  // 43 lines and the empty rest
}

TEST(RenderSummary, NonAsciiTextDecodedPerField)
{
    ExifRecord record;
    record.make = "Caf\xC3\xA9";               // UTF-8
    record.imageDescription = "Caf\xE9 \x80";  // Windows-1252, same word and a euro sign
    record.copyright = "\xA9 Ann";
    const wxString block = SummaryBlock(record);
    EXPECT_EQ(LineWithLabel(block, "Camera make"), L"Camera make          : Caf\u00E9");
    EXPECT_EQ(LineWithLabel(block, "Image description"),
              L"Image description    : Caf\u00E9 \u20AC");
    EXPECT_EQ(LineWithLabel(block, "Image copyright"), L"Image copyright      : \u00A9 Ann");
    EXPECT_EQ(LineWithLabel(block, "Filename"),
              "Filename             : ");  // neighbours unaffected
}

TEST(RenderSummary, Utf8FormIsTheTextEncoded)
{
    // Byte outputs take the block as UTF-8; it must be exactly the text's
    // encoding.
    ExifRecord filled;
    FillEveryField(filled);
    ExifRecord nonAscii;
    nonAscii.make = "Caf\xC3\xA9";
    nonAscii.imageDescription = "Caf\xE9 \x80";
    ExifRecord highReference;
    highReference.gps.latRef = '\xC3';
    for (const ExifRecord* record : {&filled, &nonAscii, &highReference}) {
        EXPECT_EQ(RenderSummary(*record), SummaryBlock(*record).utf8_string());
    }
}

TEST(RenderSummary, GpsReferenceByteAboveAsciiShownLikeAText)
{
    // A stray byte must not cost the rest of the block: it is decoded as a
    // one-byte text field would be (Windows-1252 here).
    ExifRecord record;
    record.gps.latRef = '\xC3';
    record.gps.lonRef = '\x80';
    const wxString block = SummaryBlock(record);
    EXPECT_EQ(LineWithLabel(block, "GPS Latitude"),
              L"GPS Latitude         : 0 deg (0 deg, 0 min, 0 sec \u00C3)");
    EXPECT_EQ(LineWithLabel(block, "GPS Longitude"),
              L"GPS Longitude        : 0 deg (0 deg, 0 min, 0 sec \u20AC)");
    EXPECT_EQ(wxSplit(block, '\n', '\0').size(), 44u);
}

TEST(RenderSummary, SlowExposureInSeconds)
{
    ExifRecord record;
    record.exposureTime = 25.0 / 10;
    EXPECT_EQ(LineWithLabel(SummaryBlock(record), "Exposure time"), "Exposure time        : 2.5 s");
    record.exposureTime = 1.0 / 99;
    EXPECT_EQ(LineWithLabel(SummaryBlock(record), "Exposure time"),
              "Exposure time        : 1/99 s");
}

TEST(RenderSummary, WidthAndHeightAboveTheSignedRange)
{
    ExifRecord record;
    record.imageWidth = 4294967295u;
    record.imageHeight = 2147483648u;
    const wxString block = SummaryBlock(record);
    EXPECT_EQ(LineWithLabel(block, "EXIF Image width"), "EXIF Image width     : 4294967295");
    EXPECT_EQ(LineWithLabel(block, "EXIF Image height"), "EXIF Image height    : 2147483648");
}

TEST(RenderSummary, HugeValuesPrintInFull)
{
    // A line longer than the renderer's line buffer is still written whole.
    ExifRecord record;
    record.fNumber = 1e300;
    const wxString line = LineWithLabel(SummaryBlock(record), "F-stop");
    // 1e300 is stored as 1.00000000000000005250476...e300: 301 digits, then ".0".
    EXPECT_TRUE(line.StartsWith("F-stop               : f/100000000000000005250476025520442"));
    EXPECT_TRUE(line.EndsWith(".0"));
    EXPECT_EQ(line.length(), 23u + 2 + 301 + 2);
}

}  // namespace
