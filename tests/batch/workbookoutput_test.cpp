// The spreadsheet workbook through the batch engine, read back by openpyxl
// cell by cell against the CSV of the same photos; the chooser's name that
// picks the format; the check that finds a workbook with a part cut short.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include "workbookcells.h"
#include "workbookcheck.h"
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

// The library does not check writes to its temporary files: the read-back
// must find a part cut short, even where what is left is well-formed XML.
TEST(WorkbookCheck, FindsPartsCutShortOrMissingRows)
{
    LogCapture log;
    TempDir in, out;
    const wxString workbook = out.File("whole.xlsx");
    ASSERT_EQ(3, RunInto(OUTPUT_SINGLE_XLSX, WritePhotos(in, {"A", "B", "C"}), workbook).extracted);
    const std::string path = workbook.utf8_string();
    // The header row and three photo rows; empty cells are not stored.
    const ToolResult counted =
        RunTool({"/usr/bin/python3", "-I", "-c",
                 "import openpyxl,sys\n"
                 "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                 "print(sum(c.value is not None for r in s.iter_rows() for c in r))",
                 workbook});
    ASSERT_EQ(0, counted.exitCode) << counted.output;
    const uint64_t cells = std::stoull(counted.output);
    EXPECT_TRUE(WorkbookIsWhole(path, 4, cells));
    EXPECT_FALSE(WorkbookIsWhole(path, 5, cells));
    EXPECT_FALSE(WorkbookIsWhole(path, 4, cells + 1));

    // Rewritten with one part changed: cut in half, or one whole row gone.
    const char* const damages[] = {
        "t = t[:len(t) // 2]",
        "t = t.replace(t[t.index(b'<row r=\"3\"'):t.index(b'<row r=\"4\"')], b'')",
        "t = b''",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        const wxString damaged = out.File("damaged.xlsx");
        const ToolResult rewritten =
            RunTool({"/usr/bin/python3", "-I", "-c",
                     wxString("import sys, zipfile\n"
                              "src = zipfile.ZipFile(sys.argv[1])\n"
                              "dst = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)\n"
                              "for n in src.namelist():\n"
                              "    t = src.read(n)\n"
                              "    if n == 'xl/worksheets/sheet1.xml':\n"
                              "        ") +
                         damage + "\n    dst.writestr(n, t)\ndst.close()\n",
                     workbook, damaged});
        ASSERT_EQ(0, rewritten.exitCode) << rewritten.output;
        EXPECT_FALSE(WorkbookIsWhole(damaged.utf8_string(), 4, cells));
    }
}

// Parts larger than one piece of the read-back: a tag at the end of a piece
// is counted once, one cut between two pieces too.
TEST(WorkbookCheck, TagsAtTheEndOfAPieceCountedOnce)
{
    TempDir dir;
    for (const int cellAt : {65536 - 3, 65536 - 4, 65536 - 2, 65536 - 1}) {
        SCOPED_TRACE(cellAt);
        const wxString file = dir.File(wxString::Format("edge%d.xlsx", cellAt));
        const ToolResult made = RunTool(
            {"/usr/bin/python3", "-I", "-c",
             "import sys, zipfile\n"
             "head = '<?xml version=\"1.0\"?><worksheet><row r=\"1\"><!--'\n"
             "at = int(sys.argv[2])\n"
             "text = head + 'x' * (at - len(head) - 3) + '-->' + '<c r=\"A1\"/></row></worksheet>'\n"
             "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
             "z.writestr('xl/worksheets/sheet1.xml', text)\n"
             "z.close()\n",
             file, wxString::Format("%d", cellAt)});
        ASSERT_EQ(0, made.exitCode) << made.output;
        EXPECT_TRUE(WorkbookIsWhole(file.utf8_string(), 1, 1));
    }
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

TEST(WorkbookCells, PackedCellsComeBackByteForByte)
{
    const std::vector<std::string> cells = {"", "plain", std::string("nul\0inside", 10),
                                            std::string(70000, 'x'), ""};
    EXPECT_EQ(cells, UnpackCells(PackCells(cells)));
    EXPECT_TRUE(UnpackCells(PackCells({})).empty());
}

TEST(WorkbookCells, DateTimesOnlyWhereTheCalendarHasThem)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2023:09:01 17:21:05", true},
        {"2023-09-01 17:21:05", true},
        {"2024:02:29 23:59:59", true},
        {"2000:02:29 00:00:00", true},
        {"1900:01:01 00:00:00", true},
        {"9999:12:31 23:59:59", true},
        {"2023:02:29 10:00:00", false},
        {"1900:02:29 10:00:00", false},
        {"2023:04:31 10:00:00", false},
        {"2023:13:01 10:00:00", false},
        {"2023:00:10 10:00:00", false},
        {"2023:09:00 10:00:00", false},
        {"2023:09:01 24:00:00", false},
        {"2023:09:01 10:60:00", false},
        {"2023:09:01 10:00:60", false},
        {"1899:12:31 10:00:00", false},
        {"0000:00:00 00:00:00", false},
        {"2023:09-01 10:00:00", false},
        {"2023:09:01T10:00:00", false},
        {"2023:09:01 10:00:00 ", false},
        {"2023:9:01 10:00:00", false},
        {"    :  :     :  :  ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CalendarTime> t = ParseExifDateTime(c.text);
        ASSERT_EQ(c.valid, t.has_value());
    }
    const CalendarTime t = *ParseExifDateTime("2023:09:01 17:21:05");
    EXPECT_EQ(std::vector<int>({2023, 9, 1, 17, 21, 5}),
              std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}));
}

TEST(WorkbookCells, PlainNumbersReadWholeOrNotAtAll)
{
    EXPECT_EQ(0.000125, ParsePlainNumber("0.000125"));
    EXPECT_EQ(-33.86, ParsePlainNumber("-33.86"));
    EXPECT_EQ(6400, ParsePlainNumber("6400"));
    for (const char* text : {"", "1,5", "1.5 mm", "abc", " 1"})
        EXPECT_FALSE(ParsePlainNumber(text)) << text;
}

}  // namespace
