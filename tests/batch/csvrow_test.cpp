// One photo as a spreadsheet row, read back with Python's csv module: the
// header, the summary's values cell by cell, quoting, the formula guard and
// the plain numbers.
#include "batchfixtures.h"
#include "summaryfixtures.h"

#include "batchrun/csvrow.h"
#include "exif/record.h"
#include "exif/summary.h"
#include <csvreadback.h>

#include <gtest/gtest.h>

namespace {

// A row is the path, 43 summary values and seven plain numbers, 51 cells in all. The tests index
// by this layout: the path is cell 0, the summary fills cells 1 to 43 and the numbers cells 44 to
// 50, so an inserted column shifts the literal indices below.
constexpr size_t kColumns = 1 + 43 + 7;

/// A record as a camera with GPS fills it.
ExifRecord CameraRecord()
{
    ExifRecord record;
    record.fileName = "IMG_0042.jpg";
    record.make = "Canon";
    record.model = "Canon EOS 5D Mark III";
    record.orientation = 6;
    record.xResolution = 72;
    record.resolutionUnit = 2;
    record.imageWidth = 5760;
    record.dateTimeOriginal = "2021:03:22 18:04:01";
    record.exposureTime = 1.0 / 125;
    record.fNumber = 2.8;
    record.isoSpeed = 400;
    // Negative so that the bias cell, "-0.7 EV", begins with a minus sign the program wrote
    // itself; the tests check that no apostrophe is put before it.
    record.exposureBias = -0.7;
    record.focalLength = 50;
    ExifGpsInfo& gps = record.gps;
    FillGpsPosition(gps);
    gps.dateStamp = "2021:03:22";
    gps.timeHour = 7;
    record.lens.lensModel = "EF24-105mm f/4L IS USM";
    return record;
}

/// The rows of records, each under its path, read back as one spreadsheet.
std::vector<std::vector<std::string>>
ReadRows(const std::vector<std::pair<std::string, ExifRecord>>& photos)
{
    std::string csv = CsvHeaderRow();
    for (const auto& [path, record] : photos)
        csv += CsvPhotoRow(path, record);
    const CsvReadBack read = ReadCsvWithPython(csv);
    // Only EXPECT works here, since a failing ASSERT returns without a value and this function
    // must return rows. Callers therefore assert the row count themselves before they index; row 0
    // is the header, so photo i is in row i + 1.
    EXPECT_TRUE(read) << read.error;
    EXPECT_EQ(read.rows.size(), photos.size() + 1);
    for (const auto& row : read.rows)
        EXPECT_EQ(row.size(), kColumns);
    return read.rows;
}

// Copies count cells from first on without a bounds check, so the range must lie within the row:
// Cells(row, 44, 7) ends exactly at cell 50, the last one.
std::vector<std::string> Cells(const std::vector<std::string>& row, size_t first, size_t count)
{
    return std::vector<std::string>(row.begin() + first, row.begin() + first + count);
}

// Compared as bytes rather than through ReadRows, which checks the header's width but not its
// names. The other tests here reach columns by number, so this is where a renamed or reordered
// column shows itself.
TEST(CsvRow, HeaderNamesThePathTheSummaryLinesAndTheNumbers)
{
    EXPECT_EQ(CsvHeaderRow(),
              "Path,Filename,Camera make,Camera model,Software,Image description,"
              "Image orientation,Image copyright,Bits per sample,XResolution,YResolution,"
              "Resolution Unit,EXIF Image width,EXIF Image height,Image date/time,"
              "Original date/time,Digitize date/time,Subsecond time,Exposure time,F-stop,"
              "Exposure program,ISO speed,Subject distance,Exposure bias,Flash used?,"
              "Flash returned light,Flash mode,Metering mode,Lens focal length,"
              "35mm focal length,GPS Latitude,GPS Longitude,GPS Altitude,GPS Precision (DOP),"
              "GPS date/time (UTC),Lens min focal length,Lens max focal length,Lens f-stop min,"
              "Lens f-stop max,Lens make,Lens model,Focal plane XRes,Focal plane YRes,"
              "Focal plane ResUnit,Latitude,Longitude,Altitude (m),Exposure time (s),F-number,"
              "ISO,Focal length (mm)\r\n");
}

TEST(CsvRow, EachCellIsItsSummaryLinesValueThenThePlainNumbers)
{
    const ExifRecord camera = CameraRecord();
    const ExifRecord empty;
    const auto rows = ReadRows({{"/photos/IMG_0042.jpg", camera}, {"/photos/none.jpg", empty}});
    ASSERT_EQ(rows.size(), 3u);

    EXPECT_EQ(rows[1][0], "/photos/IMG_0042.jpg");
    EXPECT_EQ(Cells(rows[1], 1, 43), SummaryValues(RenderSummary(camera)));
    EXPECT_EQ(rows[1][23], "-0.7 EV");  // the program's own text, not a formula
    // These cells carry no units: the southern latitude is simply negative, and the exposure of
    // 1.0 / 125 is written as 0.008.
    EXPECT_EQ(Cells(rows[1], 44, 7), (std::vector<std::string>{"-33.868", "151.2085", "58.5",
                                                               "0.008", "2.8", "400", "50"}));
    // A record of defaults: its block's zeros and words, and no numbers at all.
    EXPECT_EQ(Cells(rows[2], 1, 43), SummaryValues(RenderSummary(empty)));
    // Zero defaults count as missing here, so all seven cells are empty rather than "0".
    EXPECT_EQ(Cells(rows[2], 44, 7), std::vector<std::string>(7, ""));
}

TEST(CsvRow, QuotesLineBreaksAndNonAsciiTextSurvive)
{
    ExifRecord record = CameraRecord();
    record.make = "Canon, Inc.";
    record.model = "EOS \"5D\"";
    record.imageDescription = "Harbour\nat dusk";
    // Two encodings meet in one row: the lone byte A9 must come out as the UTF-8 pair C2 A9, while
    // the lens text, already UTF-8, must pass unchanged and not be converted a second time.
    record.copyright = "\xA9 Ann\r\nExample";            // Windows-1252
    record.lens.lensModel = "Caf\xC3\xA9 \xE2\x82\xAC";  // UTF-8
    const std::string path = "/photos/\xC3\xA9t\xC3\xA9/a, \"b\".jpg";
    const std::string row = CsvPhotoRow(path, record);
    // The raw row is searched because reading it back undoes the quoting: the comma forces quotes
    // around the make, and each quote inside the model is doubled.
    EXPECT_NE(row.find(",\"Canon, Inc.\",\"EOS \"\"5D\"\"\","), std::string::npos) << row;

    const auto rows = ReadRows({{path, record}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], path);
    EXPECT_EQ(Cells(rows[1], 1, 43), SummaryValues(RenderSummary(record)));
    EXPECT_EQ(rows[1][5], "Harbour\nat dusk");
    EXPECT_EQ(rows[1][7], "\xC2\xA9 Ann\r\nExample");
    EXPECT_EQ(rows[1][40], "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(CsvRow, FormulaGuardOnPhotoTextOnly)
{
    std::vector<std::pair<std::string, ExifRecord>> photos;
    const std::vector<std::string> leads = {"=", "+", "-", "@", "\t", "\r"};
    for (const std::string& lead : leads) {
        ExifRecord record = CameraRecord();
        record.fileName = lead + "cmd.jpg";
        record.make = lead + "SUM(A1:A9)";
        // The GPS cell joins this text with the time, timeHour 7 giving "1+1 07:00:00", so it
        // starts with the photo's text and needs the guard although the program composes the cell.
        record.gps.dateStamp = lead + "1+1";
        record.lens.lensModel = lead + "HYPERLINK(\"http://example.com\")";
        photos.emplace_back(lead + "relative/path.jpg", record);
    }
    const auto rows = ReadRows(photos);
    ASSERT_EQ(rows.size(), leads.size() + 1);

    for (size_t i = 0; i < leads.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        const std::string& lead = leads[i];
        SCOPED_TRACE(lead);
        EXPECT_EQ(row[0], "'" + lead + "relative/path.jpg");  // Path
        EXPECT_EQ(row[1], "'" + lead + "cmd.jpg");            // Filename
        EXPECT_EQ(row[2], "'" + lead + "SUM(A1:A9)");         // Camera make
        EXPECT_EQ(row[34], "'" + lead + "1+1 07:00:00");      // GPS date/time (UTC)
        EXPECT_EQ(row[40], "'" + lead + "HYPERLINK(\"http://example.com\")");  // Lens model
        // Numbers the program formats keep their sign.
        EXPECT_EQ(row[23], "-0.7 EV");
        EXPECT_EQ(row[30], "-33.868 deg (33 deg, 52 min, 4.8 sec S)");
        EXPECT_EQ(row[44], "-33.868");
    }
}

TEST(CsvRow, PlainNumbersOnlyWhereThePhotoHoldsThem)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each change gets
        // a fresh CameraRecord, so the numbers it leaves alone keep the camera's values.
        void (*change)(ExifRecord&);
        std::vector<std::string> numbers;  ///< latitude to focal length
    };
    // Latitude and longitude stand or fall together: a missing or unsuitable reference letter, or
    // one coordinate unread, empties both cells, while the altitude beside them stays 58.5.
    const Case cases[] = {
        {"north and west",
         [](ExifRecord& r) {
             r.gps.latRef = 'N';
             r.gps.latitude = 40.658419;
             r.gps.lonRef = 'W';
             // Stored already negative and marked W: the expected cell keeps a single minus sign,
             // so the letter must not flip the value to plus.
             r.gps.longitude = -73.993354;
         },
         {"40.658419", "-73.993354", "58.5", "0.008", "2.8", "400", "50"}},
        {"no GPS at all",
         [](ExifRecord& r) { r.gps = ExifRecord().gps; },
         {"", "", "", "0.008", "2.8", "400", "50"}},
        {"coordinates without reference letters",
         [](ExifRecord& r) { r.gps.latRef = r.gps.lonRef = '?'; },
         {"", "", "58.5", "0.008", "2.8", "400", "50"}},
        {"reference letters that are no direction",
         [](ExifRecord& r) { r.gps.latRef = 'E'; },
         {"", "", "58.5", "0.008", "2.8", "400", "50"}},
        {"latitude without longitude",
         [](ExifRecord& r) { r.gps.longitudeRead = false; },
         {"", "", "58.5", "0.008", "2.8", "400", "50"}},
        {"a reference letter negates once, whatever the stored sign",
         [](ExifRecord& r) { r.gps.latitude = -r.gps.latitude; },
         {"-33.868", "151.2085", "58.5", "0.008", "2.8", "400", "50"}},
        {"below sea level",
         [](ExifRecord& r) {
             r.gps.altitudeRef = 1;
             // The altitude is already negative while altitudeRef is 1, and the cell must show
             // -14.28, not the sign reversed once more.
             r.gps.altitude = -14.28;
         },
         {"-33.868", "151.2085", "-14.28", "0.008", "2.8", "400", "50"}},
        {"at sea level, read",
         [](ExifRecord& r) { r.gps.altitude = 0; },
         {"-33.868", "151.2085", "0", "0.008", "2.8", "400", "50"}},
        {"an altitude reference alone",
         [](ExifRecord& r) {
             // The flag decides, not the value: the case before also stores 0 but leaves
             // altitudeRead alone and yields "0", while here the cell is empty.
             r.gps.altitudeRead = false;
             r.gps.altitude = 0;
             r.gps.altitudeRef = 1;
         },
         {"-33.868", "151.2085", "", "0.008", "2.8", "400", "50"}},
        {"no exposure, F-number, ISO or focal length",
         [](ExifRecord& r) { r.exposureTime = r.fNumber = r.focalLength = r.isoSpeed = 0; },
         {"-33.868", "151.2085", "58.5", "", "", "", ""}},
        {"values the summary shows in exponential form",
         [](ExifRecord& r) {
             r.exposureTime = 4294967295.0;
             r.focalLength = 0.0005;
         },
         {"-33.868", "151.2085", "58.5", "4294967295", "2.8", "400", "0.0005"}},
        {"the shortest exposures",
         [](ExifRecord& r) { r.exposureTime = 1.0 / 8000; },
         {"-33.868", "151.2085", "58.5", "0.000125", "2.8", "400", "50"}},
    };
    std::vector<std::pair<std::string, ExifRecord>> photos;
    for (const Case& c : cases) {
        ExifRecord record = CameraRecord();
        c.change(record);
        photos.emplace_back(c.what, record);
    }
    const auto rows = ReadRows(photos);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Cells(rows[i + 1], 44, 7), cases[i].numbers) << cases[i].what;

    // What the summary itself shows for the exponential case.
    const std::vector<std::string> values = SummaryValues(RenderSummary(photos[10].second));
    // The index 10 above is the exponential case's position in cases, so a case inserted before it
    // moves that index. The values start at Filename, one less than the row's numbering: 17 is
    // cell 18, the exposure time, and 27 is cell 28, the lens focal length.
    EXPECT_EQ(values[17], "4.294967e+09 s");
    EXPECT_EQ(values[27], "5.000000e-04 mm");
}

}  // namespace
