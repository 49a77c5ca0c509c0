// The workbook's own parts, reached without the engine: the read-back that
// finds a part cut short, and the cells' packing and parsing.
#include "workbookcells.h"
#include "workbookcheck.h"
#include "workbookoutput.h"
#include <outsidetools.h>
#include <photos.h>
#include <tempdir.h>

#include <gtest/gtest.h>

namespace {

/// The photos' rows written by the workbook output itself.
bool WriteWorkbook(const wxArrayString& inputs, const wxString& file)
{
    // Each photo is rendered with the output's own Rendering() settings and then handed back to
    // it. The first photo that fails to render or write ends the attempt with false, so Finish()
    // runs only when all rows are in.
    WorkbookOutput output("Vantrell v1.2");
    if (!output.Open(file))
        return false;
    for (const wxString& input : inputs) {
        const std::optional<std::string> rendered = LoadAndRender(input, output.Rendering());
        if (!rendered || output.WriteRendered(input, *rendered) != ImageOutcome::Extracted)
            return false;
    }
    return output.Finish();
}

// The library does not check writes to its temporary files: the read-back
// must find a part cut short, even where what is left is well-formed XML.
TEST(WorkbookCheck, FindsPartsCutShortOrMissingRows)
{
    TempDir in, out;
    const wxString workbook = out.File("whole.xlsx");
    ASSERT_TRUE(WriteWorkbook(WritePhotos(in, {"A", "B", "C"}), workbook));
    const std::string path = workbook.utf8_string();
    // The header row and three photo rows; empty cells are not stored.
    const ToolResult counted =
        RunTool({"/usr/bin/python3", "-I", "-c",
                 "import openpyxl,sys\n"
                 "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                 "print(sum(c.value is not None for r in s.iter_rows() for c in r))",
                 workbook});
    // Checked before the conversion, since std::stoull throws when the output holds an error text
    // instead of a number.
    ASSERT_EQ(0, counted.exitCode) << counted.output;
    const uint64_t cells = std::stoull(counted.output);
    // Four rows are the header plus photos A, B and C. The two calls after this one raise one
    // expected count each, the rows to 5 and then the cells by one, to show that either mismatch
    // alone is enough to reject an intact file.
    EXPECT_TRUE(WorkbookIsWhole(path, 4, cells));
    EXPECT_FALSE(WorkbookIsWhole(path, 5, cells));
    EXPECT_FALSE(WorkbookIsWhole(path, 4, cells + 1));

    // Rewritten with one part changed: cut in half, or one whole row gone.
    const char* const damages[] = {
        "t = t[:len(t) // 2]",
        "t = t.replace(t[t.index(b'<row r=\"3\"'):t.index(b'<row r=\"4\"')], b'')",
        "t = b''",
    };
    // Each damage is one Python statement, placed after the eight spaces that make it the body of
    // the if; the other parts are copied unchanged. Removing row 3 leaves rows 1, 2 and 4 in
    // well-formed XML, so there only the counts can reveal the loss.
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
        // The expected counts are still those of the whole workbook: 4 rows and the number of
        // cells openpyxl found before the damage.
        EXPECT_FALSE(WorkbookIsWhole(damaged.utf8_string(), 4, cells));
    }
}

// Parts larger than one piece of the read-back: a tag at the end of a piece
// is counted once, one cut between two pieces too.
TEST(WorkbookCheck, TagsAtTheEndOfAPieceCountedOnce)
{
    TempDir dir;
    // The number is the byte offset of the cell tag's '<': the comment is padded with at -
    // len(head) - 3 letters, and its closing '-->' fills the last 3 bytes before the tag. With
    // 65536 - 3, '<c ' ends exactly at byte 65536; with - 2 the cut falls after '<c', with - 1
    // after '<'.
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
        // One row and one cell are expected at each offset; a tag missed at the boundary would
        // give 0 cells, one counted twice would give 2.
        EXPECT_TRUE(WorkbookIsWhole(file.utf8_string(), 1, 1));
    }
}

TEST(WorkbookCells, PackedCellsComeBackByteForByte)
{
    // The explicit length 10 keeps the part behind the NUL, where a plain literal would end at
    // "nul". Empty cells stand first and last because losing one there would shift or shorten the
    // row, and 70000 bytes are more than a 16-bit length can hold.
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
    // The date may use colons or dashes but not a mix, and every field needs its full width with
    // nothing after it. Years run from 1900 to 9999. 2000 is a leap year, being divisible by 400,
    // while 1900 is not, so only the former has a February 29.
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
    // Dereferencing is sound here because the same text is the first case above, and a failed
    // ASSERT_EQ in the loop would already have left the test.
    const CalendarTime t = *ParseExifDateTime("2023:09:01 17:21:05");
    EXPECT_EQ(std::vector<int>({2023, 9, 1, 17, 21, 5}),
              std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}));
}

TEST(WorkbookCells, PlainNumbersReadWholeOrNotAtAll)
{
    // Compared exactly, without a tolerance: the parsed value must be the same double the compiler
    // makes of the literal.
    EXPECT_EQ(0.000125, ParsePlainNumber("0.000125"));
    EXPECT_EQ(-33.86, ParsePlainNumber("-33.86"));
    EXPECT_EQ(6400, ParsePlainNumber("6400"));
    // A valid beginning is not enough: "1,5" and "1.5 mm" are refused rather than read as 1 or
    // 1.5, and a leading space is refused too.
    for (const char* text : {"", "1,5", "1.5 mm", "abc", " 1"})
        EXPECT_FALSE(ParsePlainNumber(text)) << text;
}

TEST(WorkbookCells, TextLongerThanACellHoldsIsCutBetweenCharacters)
{
    const size_t limit = kCellCharacterLimit;
    const std::string ellipsis = "\u2026", cyrillic = "\u0416", cjk = "\u6771";
    // The string constructor's count and fill repeat a single byte only, so letters of two or
    // three bytes are appended piece by piece.
    const auto repeated = [](const std::string& piece, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    struct Case
    {
        const char* what;
        std::string text, fitted;
    };
    // A text over the limit keeps limit - 1 characters and the ellipsis takes the last place,
    // giving exactly limit. In the case cut before a long character, limit + 1 characters come in
    // and the three-byte one is dropped whole. The emoji is the character at the limit itself and
    // stays; counted as two UTF-16 units it would be one too many.
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII at the limit", std::string(limit, 'a'), std::string(limit, 'a')},
        {"ASCII one over", std::string(limit + 1, 'a'), std::string(limit - 1, 'a') + ellipsis},
        {"ASCII far over", std::string(40000, 'a'), std::string(limit - 1, 'a') + ellipsis},
        // Bytes over the limit, characters not: the library counts characters.
        {"two-byte letters at the limit", repeated(cyrillic, limit), repeated(cyrillic, limit)},
        {"three-byte letters over", repeated(cjk, limit + 5), repeated(cjk, limit - 1) + ellipsis},
        {"cut just before a long character", std::string(limit - 1, 'a') + cjk + "b",
         std::string(limit - 1, 'a') + ellipsis},
        {"emoji counted once", std::string(limit - 1, 'a') + "\U0001F600",
         std::string(limit - 1, 'a') + "\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fitted = FittedToCell(c.text);
        // Sizes are compared first, as a short number to read on failure; the contents go through
        // EXPECT_TRUE because EXPECT_EQ would print both very long strings.
        EXPECT_EQ(c.fitted.size(), fitted.size());
        EXPECT_TRUE(c.fitted == fitted);
    }
}

}  // namespace
