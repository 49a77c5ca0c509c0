// The spreadsheet workbook through the batch engine, read back by openpyxl
// cell by cell against the CSV of the same photos; the chooser's name that
// picks the format. The workbook's internals are in workbookinternals_test.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <csvreadback.h>
#include <logcapture.h>
#include <outsidetools.h>
#include <photos.h>
#include <samples.h>
#include <tempdir.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

namespace {

/// Runs with the chooser giving file; the caller captures the messages.
BatchResult RunInto(int outputType, const wxArrayString& inputs, const wxString& file)
{
    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputType = outputType;
    settings.outputFolder = wxFileName(file).GetPath();
    settings.creator = "Vantrell v1.2";
    ScriptedHost host;
    host.chosenFile = file;
    host.chosenFolder = settings.outputFolder;
    return BatchRun(settings, host).Execute();
}

/// What openpyxl makes of the workbook against the CSV: the counts line, or
/// the first difference.
ToolResult CompareWithCsv(const wxArrayString& inputs, const TempDir& out)
{
    LogCapture log;
    const wxString workbook = out.File("photos.xlsx"), csv = out.File("photos.csv");
    EXPECT_EQ(RunInto(OUTPUT_SINGLE_XLSX, inputs, workbook).extracted,
              RunInto(OUTPUT_SINGLE_CSV, inputs, csv).extracted);
    // Debian's openpyxl, whichever python3 comes first on the path.
    return RunTool({"/usr/bin/python3", "-I", VANTRELL_XLSX_COMPARE, workbook, csv});
}

std::string PhotoWithDates(const std::string& image, const std::string& original,
                           const std::string& digitized)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {Ascii(0x010F, "Dated"), Ascii(0x0132, image)};
    tiff.exif = {Ascii(0x9003, original), Ascii(0x9004, digitized)};
    return ExifJpeg(tiff);
}

TEST(WorkbookOutput, CellsTypedAsTheCsvValuesAreAndNeverFormulas)
{
    TempDir in, out;
    const wxArrayString inputs = Paths({
        in.Write("camera.jpg", ExifJpeg(CameraBlock(ByteOrder::Motorola))),
        // Text that looks like a number or a formula stays text.
        in.Write("=1+2.jpg", PhotoOf("=HYPERLINK(\"http://x\")", "2004")),
        in.Write("spaces.jpg", PhotoOf("   =SUM(A1)", "-0.7")),
        in.Write("none.jpg", PhotoWithoutExif()),
        // Impossible dates and times stay text; the three columns apart.
        in.Write("odd dates.jpg", PhotoWithDates("2023:02:29 10:00:00", "0000:00:00 00:00:00",
                                                 "2024:02:29 23:59:59")),
        in.Write("late.jpg", PhotoWithDates("2023:09:01 24:00:00", "1899:12:31 10:00:00",
                                            "2023:13:01 10:00:00")),
    });

    const ToolResult compared = CompareWithCsv(inputs, out);

    ASSERT_EQ(0, compared.exitCode) << compared.output;
    // The camera's three dates and the leap day; the camera's seven numbers
    // and the F-number of each PhotoOf.
    EXPECT_NE(std::string::npos, compared.output.find("rows 5 numbers 9 dates 4 "))
        << compared.output;
}

// A text longer than a cell holds is cut in the workbook alone (the CSV
// keeps it whole), and costs neither the workbook nor the other photos.
TEST(WorkbookOutput, TextLongerThanACellIsCutAndEveryPhotoWritten)
{
    TempDir in, out;
    const wxArrayString inputs = Paths({
        in.Write("before.jpg", PhotoOf("Before")),
        in.Write("long.jpg", PhotoOf(std::string(40000, 'd'))),
        in.Write("after.jpg", PhotoOf("After")),
    });

    const ToolResult compared = CompareWithCsv(inputs, out);

    ASSERT_EQ(0, compared.exitCode) << compared.output;
    EXPECT_EQ(0u, compared.output.find("rows 3 ")) << compared.output;
    LogCapture log;
    EXPECT_EQ(3, RunInto(OUTPUT_SINGLE_XLSX, inputs, out.File("again.xlsx")).extracted);
    EXPECT_EQ(std::vector<wxString>{}, log.Errors());
}

// The Filename cell shows a name's control characters escaped, as the
// summary's line does; the Path cell keeps the bytes that find the file.
TEST(WorkbookOutput, ControlCharactersOfANameEscapedInTheFilenameCellOnly)
{
    TempDir in, out;
    const wxString photo = in.Write("line\nfeed\t.jpg", PhotoOf("Canon"));
    const wxArrayString inputs = Paths({photo});

    const ToolResult compared = CompareWithCsv(inputs, out);

    ASSERT_EQ(0, compared.exitCode) << compared.output;
    const CsvReadBack csv = ReadCsvWithPython(ReadFileBytes(out.File("photos.csv")));
    ASSERT_TRUE(csv) << csv.error;
    ASSERT_EQ(2u, csv.rows.size());
    const std::vector<std::string>& header = csv.rows[0];
    ASSERT_GE(header.size(), 2u);
    EXPECT_EQ("Path", header[0]);
    EXPECT_EQ("Filename", header[1]);
    EXPECT_EQ(photo.utf8_string(), csv.rows[1][0]);
    EXPECT_EQ("line\\012feed\\011.jpg", csv.rows[1][1]);
}

TEST(WorkbookOutput, EverySampleAsTheCsv)
{
    REQUIRE_SAMPLES();
    TempDir out;
    const ToolResult compared = CompareWithCsv(SampleFiles(), out);
    ASSERT_EQ(0, compared.exitCode) << compared.output;
    EXPECT_EQ(0u, compared.output.find("rows ")) << compared.output;
}

// The GUI's spreadsheet: one chooser offering both formats; the chosen name
// (the chooser adds the chosen filter's extension) decides.
TEST(WorkbookOutput, SpreadsheetFormatFollowsTheChosenName)
{
    TempDir in, out;
    const wxArrayString inputs = WritePhotos(in, {"Alpha", "Beta"});
    for (const auto& [name, start] :
         {std::pair{"a.csv", kBom + "Path,"}, std::pair{"b.CSV", kBom + "Path,"},
          std::pair{"c.xlsx", std::string("PK\x03\x04", 4)},
          std::pair{"d.txt", std::string("PK\x03\x04", 4)}}) {
        SCOPED_TRACE(name);
        LogCapture log;
        BatchSettings settings;
        settings.inputFiles = inputs;
        settings.outputType = OUTPUT_SINGLE_SPREADSHEET;
        settings.outputFolder = out.Path();
        ScriptedHost host;
        host.chosenFile = out.File(name);
        host.chosenFolder = out.Path();
        EXPECT_EQ(2, BatchRun(settings, host).Execute().extracted);
        EXPECT_EQ(1, host.Count("Choose Excel Workbook (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv"));
        EXPECT_EQ(0u, ReadFileBytes(out.File(name)).rfind(start, 0));
    }
}

TEST(WorkbookOutput, NonRegularTargetRefusedUnopened)
{
    TempDir in, out;
    const wxString fifo = out.File("pipe.xlsx");
    ASSERT_EQ(0, mkfifo(fifo.fn_str(), 0600));
    LogCapture log;

    EXPECT_EQ(0, RunInto(OUTPUT_SINGLE_XLSX, WritePhotos(in, {"Alpha"}), fifo).extracted);

    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(wxString::npos, log.Errors().front().find("not a regular file"));
    struct stat entry;
    ASSERT_EQ(0, lstat(fifo.fn_str(), &entry));
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

TEST(WorkbookCheck, LargeWorkbookIsWhole)
{
    LogCapture log;
    TempDir in, out;
    const wxArrayString inputs = NumberedPhotos(in, 400);
    const wxString workbook = out.File("large.xlsx");

    EXPECT_EQ(400, RunInto(OUTPUT_SINGLE_XLSX, inputs, workbook).extracted);

    EXPECT_EQ(std::vector<wxString>{}, log.Errors());
    EXPECT_EQ(0u, ReadFileBytes(workbook).rfind(std::string("PK\x03\x04", 4), 0));
}

}  // namespace
