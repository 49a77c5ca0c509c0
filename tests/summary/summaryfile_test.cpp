// The EXIF text files on disk: byte order mark, CR LF line ends, the empty
// line after each block, and every way a save can fail.
#include "exif/record.h"
#include "exif/summary.h"
#include "exif/textwriter.h"
#include "fifowatch.h"
#include "files/crlftextfile.h"
#include "logcapture.h"
#include "summaryfixtures.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Saves the record's block as its per-image text file under the name.
bool SaveRecord(const ExifRecord& record, wxFileName name)
{
    return SaveSummaryText(RenderSummary(record), name);
}

const std::string kMark = "\xEF\xBB\xBF";

/// A block as it must reach the disk: every LF stored as CR LF.
std::string OnDisk(const std::string& text)
{
    std::string bytes;
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

TEST(SaveSummaryText, DefaultRecordFileHoldsMarkBlockAndEmptyLine)
{
    TempDir dir;
    const wxString path = dir.File("IMG_0001.jpg.exifdata.txt");
    ExifRecord record;
    LogCapture log;
    ASSERT_TRUE(SaveRecord(record, wxFileName(path)));
    EXPECT_TRUE(log.Records().empty());

    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes, kMark + OnDisk(kDefaultSummary) + "\r\n");
    EXPECT_EQ(bytes.substr(0, 3 + 25), kMark + "Filename             : \r\n");
    const std::string ending = "Focal plane ResUnit  : Undefined\r\n\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
}

TEST(SaveSummaryText, ReplacesTheWholeOfAnExistingFile)
{
    TempDir dir;
    const wxString path = dir.Write("old.txt", std::string(20000, 'x'));
    ExifRecord record;
    FillEveryField(record);
    ASSERT_TRUE(SaveRecord(record, wxFileName(path)));
    EXPECT_EQ(ReadFileBytes(path), kMark + OnDisk(kFilledSummary) + "\r\n");
}

TEST(SaveSummaryText, NonAsciiTextStoredAsUtf8)
{
    TempDir dir;
    const wxString path = dir.File("text.txt");
    ExifRecord record;
    record.make = "Caf\xE9";         // Windows-1252
    record.model = "Caf\xC3\xA9";    // UTF-8
    record.copyright = "\x80 \xA9";  // Windows-1252 euro and copyright signs
    ASSERT_TRUE(SaveRecord(record, wxFileName(path)));
    const std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find("\r\nCamera make          : Caf\xC3\xA9\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nCamera model         : Caf\xC3\xA9\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nImage copyright      : \xE2\x82\xAC \xC2\xA9\r\n"),
              std::string::npos);
}

TEST(SaveSummaryText, MissingFolderReportsOpenFailureThenSaveFailure)
{
    TempDir dir;
    const wxString folder = dir.File("no such folder");
    const wxString path = folder + "/a.jpg.exifdata.txt";
    ExifRecord record;
    LogCapture log;
    EXPECT_FALSE(SaveRecord(record, wxFileName(path)));

    const std::vector<wxString> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].Contains("can't open file")) << errors[0];  // wxFFile's own report
    EXPECT_EQ(errors[1], "Error - Failed to open file:\n" + path);
    EXPECT_EQ(errors[2], "Error saving to EXIF text file:\n" + path);
    EXPECT_EQ(log.Records().back().function, "SaveSummaryText");
    EXPECT_FALSE(wxFileName::Exists(path));
    EXPECT_FALSE(wxFileName::DirExists(folder));
}

TEST(SaveSummaryText, EmptyNameReportedWithoutTouchingTheDisk)
{
    ExifRecord record;
    LogCapture log;
    EXPECT_FALSE(SaveRecord(record, wxFileName()));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Error saving to EXIF text file:\n");
}

/// Lowers the largest file this process may write while it lives: writes
/// beyond it fail (with the signal that would end the process ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit lowered{bytes, m_previous.rlim_max};
        m_ok = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    bool IsOk() const { return m_ok; }

private:
    rlimit m_previous{};
    void (*m_signal)(int);
    bool m_ok;
};

TEST(SaveSummaryText, DataTheDiskRefusesAtTheFinalFlushIsAFailure)
{
    // The limit lets the buffered writes through and refuses them when flushed.
    TempDir dir;
    const wxString path = dir.File("limited.txt");
    ExifRecord record;
    LogCapture log;
    bool saved;
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsOk());
        saved = SaveRecord(record, wxFileName(path));
    }
    EXPECT_FALSE(saved);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().back(), "Error saving to EXIF text file:\n" + path);
}

struct OddEntry
{
    const char* name;
    /// Makes the entry at path; outside is a folder for what links point to.
    std::function<bool(const wxString& path, const wxString& outside)> make;
    FifoWatch::Reader fifoReader = FifoWatch::Reader::OnlyIfStuck;  ///< for a FIFO
};

void PrintTo(const OddEntry& entry, std::ostream* out)
{
    *out << entry.name;
}

bool MakeFifo(const wxString& path, const wxString&)
{
    return mkfifo(path.fn_str(), 0644) == 0;
}

const OddEntry kOddEntries[] = {
    // An open for writing waits for a reader; with one waiting, an open that
    // did not look first would write into the FIFO instead.
    {"FifoWithoutAReader", MakeFifo},
    {"FifoWithAReader", MakeFifo, FifoWatch::Reader::Waiting},
    {"LinkToNothing",
     [](const wxString& p, const wxString& outside) {
         return symlink((outside + "/created.txt").fn_str(), p.fn_str()) == 0;
     }},
    {"LinkToAFile",
     [](const wxString& p, const wxString& outside) {
         return symlink((outside + "/target.txt").fn_str(), p.fn_str()) == 0;
     }},
    {"LinkToADevice",
     [](const wxString& p, const wxString&) { return symlink("/dev/null", p.fn_str()) == 0; }},
    {"Folder", [](const wxString& p, const wxString&) { return wxFileName::Mkdir(p); }},
};

class OnlyARegularFile : public testing::TestWithParam<OddEntry>
{
};

// Whatever is at the name and is not a regular file is refused without being
// written, emptied or followed.
TEST_P(OnlyARegularFile, IsWritten)
{
    TempDir dir, outside;
    const std::string kept = "outside content";
    const wxString target = outside.Write("target.txt", kept);
    const wxString path = dir.File("a.jpg.exifdata.txt");
    ASSERT_TRUE(GetParam().make(path, outside.Path()));
    struct stat entry;
    ASSERT_EQ(0, lstat(path.fn_str(), &entry));
    std::optional<FifoWatch> fifo;
    if (S_ISFIFO(entry.st_mode))
        fifo.emplace(path, GetParam().fifoReader);
    ExifRecord record;
    LogCapture log;

    EXPECT_FALSE(SaveRecord(record, wxFileName(path)));

    EXPECT_EQ(log.Errors(), (std::vector<wxString>{"Error - not a regular file:\n" + path,
                                                   "Error saving to EXIF text file:\n" + path}));
    struct stat after;
    ASSERT_EQ(0, lstat(path.fn_str(), &after));
    EXPECT_EQ(entry.st_ino, after.st_ino);
    EXPECT_EQ(ReadFileBytes(target), kept);
    EXPECT_FALSE(wxFileName::Exists(outside.File("created.txt")));
    if (fifo) {
        EXPECT_EQ("", fifo->Stop()) << "the FIFO was opened and written to";
    }
}

INSTANTIATE_TEST_SUITE_P(SaveSummaryText, OnlyARegularFile, testing::ValuesIn(kOddEntries),
                         [](const testing::TestParamInfo<OddEntry>& info) {
                             return info.param.name;
                         });

TEST(WriteSummaryText, TwoBlocksInOneOpenFileEachFollowedByAnEmptyLine)
{
    TempDir dir;
    const wxString path = dir.File("all.txt");
    ExifRecord filled;
    FillEveryField(filled);
    ExifRecord empty;
    {
        wxFFile file(path, "w");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(WriteUtf8ByteOrderMark(file));
        EXPECT_TRUE(WriteSummaryText(file, RenderSummary(filled)));
        EXPECT_TRUE(WriteSummaryText(file, RenderSummary(empty)));
        ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(ReadFileBytes(path),
              kMark + OnDisk(kFilledSummary) + "\r\n" + OnDisk(kDefaultSummary) + "\r\n");
}

TEST(WriteSummaryText, FileThatRefusesWritesGivesFalseAndLeavesTheReportToTheCaller)
{
    TempDir dir;
    const wxString path = dir.Write("readonly.txt", "");
    wxFFile file(path, "r");  // opened for reading only: every write fails
    ASSERT_TRUE(file.IsOpened());
    ExifRecord record;
    LogCapture log;
    EXPECT_FALSE(WriteSummaryText(file, RenderSummary(record)));
    for (const wxString& error : log.Errors())
        EXPECT_FALSE(error.StartsWith("Error saving")) << error;
}

}  // namespace
