// The spreadsheet through the batch engine: a file with byte order mark,
// header and a row per photo that loads; a stream without the mark; and
// failed writes that count nothing.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include "batchrun/csvrow.h"
#include "csvoutput.h"
#include <csvreadback.h>
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

size_t CountOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

std::vector<std::string> FirstCells(const std::vector<std::string>& row, size_t count)
{
    return std::vector<std::string>(row.begin(), row.begin() + std::min(count, row.size()));
}

TEST(CsvOutput, FileHoldsMarkHeaderAndARowPerPhotoThatLoads)
{
    LogCapture log;
    TempDir in;
    TempDir out;
    BatchSettings settings;
    settings.outputType = OUTPUT_SINGLE_CSV;
    settings.outputFolder = out.Path();
    // Names that need quoting, and that look like formulas.
    settings.inputFiles = Paths(
        {in.Write("=1+2, \"x\".jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoWithoutExif()),
         in.Write(wxString::FromUTF8("@\xC3\xA9t\xC3\xA9.jpg"), PhotoOf("-Gamma", "+Model"))});
    ScriptedHost host;
    host.chosenFile = out.File("photos.csv");
    host.chosenFolder = out.Path();

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ(1, host.Count("Choose CSV Files (*.csv)|*.csv||"));
    const std::string bytes = ReadFileBytes(out.File("photos.csv"));
    EXPECT_EQ(bytes.rfind(kBom + CsvHeaderRow(), 0), 0u);
    // Three rows, each ended by CR LF, and no line break anywhere else.
    EXPECT_EQ(3u, CountOf(bytes, "\r\n"));
    EXPECT_EQ(3u, CountOf(bytes, "\n"));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const CsvReadBack read = ReadCsvWithPython(bytes);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(read.byteOrderMark);
    ASSERT_EQ(3u, read.rows.size());
    for (const auto& [row, input] : {std::pair{1, 0}, std::pair{2, 2}}) {
        EXPECT_EQ(51u, read.rows[row].size());
        EXPECT_EQ(ExpectedCsvTextCells(settings.inputFiles[input]), FirstCells(read.rows[row], 44));
    }
    EXPECT_EQ(read.rows[1][1], "'=1+2, \"x\".jpg");
    EXPECT_EQ(read.rows[2][1], "'@_t_.jpg");  // the summary's Filename is ASCII
    EXPECT_EQ(read.rows[2][2], "'-Gamma");
    EXPECT_EQ(read.rows[2][3], "'+Model");

    EXPECT_EQ("Error on input file: " + settings.inputFiles[1] + "\n", log.Errors().back());
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", log.Records().back().message);
}

/// A stream of a temporary file, read back after the output is done with it.
struct TemporaryStream
{
    FILE* stream = std::tmpfile();
    ~TemporaryStream() { std::fclose(stream); }

    std::string Bytes() const
    {
        std::string bytes;
        std::rewind(stream);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }
};

TEST(CsvOutput, StreamHasNoByteOrderMark)
{
    LogCapture log;
    TempDir in;
    const wxString photo = in.Write("a.jpg", PhotoOf("Alpha"));
    TemporaryStream target;
    CsvOutput output(target.stream, "standard output");
    LoadInRunThread photos(LoadFunctionFor(output));

    EXPECT_EQ(ImageOutcome::Extracted, output.WriteImage(0, photo, photos));
    EXPECT_TRUE(output.Finish());

    const std::string bytes = target.Bytes();
    EXPECT_EQ(bytes.rfind(CsvHeaderRow(), 0), 0u);
    const CsvReadBack read = ReadCsvWithPython(bytes);
    ASSERT_TRUE(read) << read.error;
    EXPECT_FALSE(read.byteOrderMark);
    ASSERT_EQ(2u, read.rows.size());
    EXPECT_EQ(ExpectedCsvTextCells(photo), FirstCells(read.rows[1], 44));
    EXPECT_TRUE(log.Errors().empty());
}

// /dev/full takes the writes into the stream's buffer and refuses them when
// they are flushed: the failure is reported once and nothing counts.
TEST(CsvOutput, StreamThatRefusesTheRowsIsReportedOnce)
{
    LogCapture log;
    TempDir in;
    FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "/dev/full is not available on this machine";
    {
        CsvOutput output(full, "standard output");
        LoadInRunThread photos(LoadFunctionFor(output));
        for (int i = 0; i < 3; ++i)
            output.WriteImage(i, in.Write(wxString::Format("%d.jpg", i), PhotoOf("A")), photos);
        EXPECT_FALSE(output.Finish());
    }
    std::fclose(full);
    EXPECT_EQ((std::vector<wxString>{"Error on output file: standard output\n"}), log.Errors());
}

}  // namespace
