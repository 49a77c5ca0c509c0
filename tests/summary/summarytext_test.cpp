// The rendered summary block: its exact text for default and filled records,
// and how record values reach their lines.
#include "exif/wxexiffile.h"
#include "summaryfixtures.h"

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

namespace {

wxString Summary(const wxEXIFFile& record)
{
    wxString text;
    EXPECT_TRUE(record.FormatSummary(text));
    return text;
}

TEST(FormatSummary, DefaultRecordGivesTheFixedBlock)
{
    wxEXIFFile record;
    EXPECT_EQ(Summary(record), kDefaultSummary);
}

TEST(FormatSummary, FilledRecordGivesEveryValueOnItsLine)
{
    wxEXIFFile record;
    FillEveryField(record);
    EXPECT_EQ(Summary(record), kFilledSummary);
}

TEST(FormatSummary, ReplacesWhatTheStringHeld)
{
    wxEXIFFile record;
    FillEveryField(record);
    wxString text = "left over from an earlier image\n";
    ASSERT_TRUE(record.FormatSummary(text));
    ASSERT_TRUE(record.FormatSummary(text));
    EXPECT_EQ(text, kFilledSummary);
}

TEST(FormatSummary, SouthernLatitudeNegatedWithStoredParts)
{
    // The rationals 33/1, 52/1, 48/10 with reference S, combined as the parser does.
    wxEXIFFile record;
    record.m_gps.latDegrees = 33.0 / 1;
    record.m_gps.latMinutes = 52.0 / 1;
    record.m_gps.latSeconds = 48.0 / 10;
    record.m_gps.latRef = 'S';
    record.m_gps.latitude =
        -(record.m_gps.latMinutes / 60 + record.m_gps.latDegrees + record.m_gps.latSeconds / 3600);
    EXPECT_EQ(LineWithLabel(Summary(record), "GPS Latitude"),
              "GPS Latitude         : -33.868 deg (33 deg, 52 min, 4.8 sec S)");
}

TEST(FormatSummary, TextFieldsEndAtTheirFirstNulAndKeepSpaces)
{
    wxEXIFFile record;
    record.m_make = std::string("Canon\0\0\0\0", 9);
    record.m_model = "EOS 40D   ";
    record.m_lens.lensModel = std::string("EF-S 18-55\0garbage", 18);
    const wxString block = Summary(record);
    EXPECT_EQ(LineWithLabel(block, "Camera make"), "Camera make          : Canon");
    EXPECT_EQ(LineWithLabel(block, "Camera model"), "Camera model         : EOS 40D   ");
    EXPECT_EQ(LineWithLabel(block, "Lens model"), "Lens model           : EF-S 18-55");
    EXPECT_EQ(wxSplit(block, '\n', '\0').size(), 44u);  // 43 lines and the empty rest
}

TEST(FormatSummary, NonAsciiTextDecodedPerField)
{
    wxEXIFFile record;
    record.m_make = "Caf\xC3\xA9";               // UTF-8
    record.m_imageDescription = "Caf\xE9 \x80";  // Windows-1252, same word and a euro sign
    record.m_copyright = "\xA9 Ann";
    const wxString block = Summary(record);
    EXPECT_EQ(LineWithLabel(block, "Camera make"), L"Camera make          : Caf\u00E9");
    EXPECT_EQ(LineWithLabel(block, "Image description"),
              L"Image description    : Caf\u00E9 \u20AC");
    EXPECT_EQ(LineWithLabel(block, "Image copyright"), L"Image copyright      : \u00A9 Ann");
    EXPECT_EQ(LineWithLabel(block, "Filename"),
              "Filename             : ");  // neighbours unaffected
}

TEST(FormatSummary, Utf8FormIsTheTextEncoded)
{
    // Byte outputs take the block as UTF-8; it must be exactly the text's
    // encoding.
    wxEXIFFile filled;
    FillEveryField(filled);
    wxEXIFFile nonAscii;
    nonAscii.m_make = "Caf\xC3\xA9";
    nonAscii.m_imageDescription = "Caf\xE9 \x80";
    wxEXIFFile highReference;
    highReference.m_gps.latRef = '\xC3';
    for (const wxEXIFFile* record : {&filled, &nonAscii, &highReference}) {
        std::string utf8 = "left over";
        ASSERT_TRUE(record->FormatSummary(utf8));
        EXPECT_EQ(utf8, Summary(*record).utf8_string());
    }
}

TEST(FormatSummary, GpsReferenceByteAboveAsciiShownLikeAText)
{
    // A stray byte must not cost the rest of the block: it is decoded as a
    // one-byte text field would be (Windows-1252 here).
    wxEXIFFile record;
    record.m_gps.latRef = '\xC3';
    record.m_gps.lonRef = '\x80';
    const wxString block = Summary(record);
    EXPECT_EQ(LineWithLabel(block, "GPS Latitude"),
              L"GPS Latitude         : 0 deg (0 deg, 0 min, 0 sec \u00C3)");
    EXPECT_EQ(LineWithLabel(block, "GPS Longitude"),
              L"GPS Longitude        : 0 deg (0 deg, 0 min, 0 sec \u20AC)");
    EXPECT_EQ(wxSplit(block, '\n', '\0').size(), 44u);
}

TEST(FormatSummary, SlowExposureInSeconds)
{
    wxEXIFFile record;
    record.m_exposureTime = 25.0 / 10;
    EXPECT_EQ(LineWithLabel(Summary(record), "Exposure time"), "Exposure time        : 2.5 s");
    record.m_exposureTime = 1.0 / 99;
    EXPECT_EQ(LineWithLabel(Summary(record), "Exposure time"), "Exposure time        : 1/99 s");
}

TEST(FormatSummary, WidthAndHeightAboveTheSignedRange)
{
    wxEXIFFile record;
    record.m_imageWidth = 4294967295u;
    record.m_imageHeight = 2147483648u;
    const wxString block = Summary(record);
    EXPECT_EQ(LineWithLabel(block, "EXIF Image width"), "EXIF Image width     : 4294967295");
    EXPECT_EQ(LineWithLabel(block, "EXIF Image height"), "EXIF Image height    : 2147483648");
}

TEST(FormatSummary, HugeValuesPrintInFull)
{
    // A line longer than the renderer's line buffer is still written whole.
    wxEXIFFile record;
    record.m_fNumber = 1e300;
    const wxString line = LineWithLabel(Summary(record), "F-stop");
    // 1e300 is stored as 1.00000000000000005250476...e300: 301 digits, then ".0".
    EXPECT_TRUE(line.StartsWith("F-stop               : f/100000000000000005250476025520442"));
    EXPECT_TRUE(line.EndsWith(".0"));
    EXPECT_EQ(line.length(), 23u + 2 + 301 + 2);
}

}  // namespace
