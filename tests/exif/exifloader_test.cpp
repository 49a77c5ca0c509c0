// Loading a file: the checks before reading, the record's file name, and the
// exact messages with the function names their log records carry.
#include "asnobody.h"
#include "exif/loader.h"
#include "exif/record.h"
#include "files/filenamebytes.h"
#include "jpegbuilder.h"
#include "logcapture.h"
#include "photos.h"
#include "tempdir.h"

#include "openfileloader.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/wfstream.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const wxString kPrefix = "EXIF PARSE ERROR - ";

struct LoadOutcome
{
    bool loaded;
    ExifRecord record;
    std::vector<CapturedLog> log;
};

LoadOutcome LoadPath(const wxString& path)
{
    LogCapture capture;
    LoadOutcome outcome{false, {}, {}};
    outcome.loaded = LoadExifRecord(path, outcome.record);
    outcome.log = capture.Records();
    return outcome;
}

void ExpectSingleError(const LoadOutcome& outcome, const wxString& message,
                       const wxString& function)
{
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.record.fileName, "");
    ASSERT_EQ(outcome.log.size(), 1u);
    EXPECT_EQ(outcome.log[0].level, wxLOG_Error);
    EXPECT_EQ(outcome.log[0].message, message);
    if (!function.empty()) {
        EXPECT_EQ(outcome.log[0].function, function);
    }
}

TEST(Load, ReadsAndParsesAFile)
{
    TempDir dir;
    const LoadOutcome outcome = LoadPath(dir.Write("photo.jpg", ExifJpeg(MakeOnly("Loaded"))));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_TRUE(outcome.log.empty());
    EXPECT_EQ(outcome.record.make, "Loaded");
    EXPECT_EQ(outcome.record.fileName, "photo.jpg");
}

TEST(Load, ParseErrorsReportTheirText)
{
    TempDir dir;
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const wxString function = "LogParseError";
    ExpectSingleError(LoadPath(dir.Write("empty.jpg", "")),
                      kPrefix + "No JPEG markers, invalid JPEG file.", function);
    ExpectSingleError(LoadPath(dir.Write("image.png", png)),
                      kPrefix + "No JPEG markers, invalid JPEG file.", function);
    ExpectSingleError(LoadPath(dir.Write("jfif.jpg", Jpeg({Soi(), App0Jfif(), Scan(), Eoi()}))),
                      kPrefix + "No EXIF header found in JPEG file.", function);
    TiffBlock badOrder = MakeOnly("Loaded");
    badOrder.byteOrderMark = "MI";
    ExpectSingleError(LoadPath(dir.Write("order.jpg", ExifJpeg(badOrder))),
                      kPrefix +
                          "Byte alignment specified in EXIF file unknown (not Motorola or Intel).",
                      function);
    TiffBlock badMagic = MakeOnly("Loaded");
    badMagic.magic = 43;
    ExpectSingleError(LoadPath(dir.Write("magic.jpg", ExifJpeg(badMagic))),
                      kPrefix + "EXIF header found, but data corrupted.", function);
}

TEST(Load, MissingFileIsNotFound)
{
    TempDir dir;
    const wxString missing = dir.File("missing.jpg");
    ExpectSingleError(LoadPath(missing), "Error - File not found:\n" + missing, "");
    ExpectSingleError(LoadPath(dir.File("bell\a.jpg")),
                      "Error - File not found:\n" + dir.File("bell\\007.jpg"), "");
}

/// A listening Unix socket at path; -1 when none could be made.
int ListeningSocket(const wxString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = FileNameBytes(path).data();
    if (name.size() >= sizeof address.sun_path)
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    name.copy(address.sun_path, name.size());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A name that exists but is no photo file is refused before it is read
// (opening a FIFO would wait for a writer), and said to be what it is.
TEST(Load, NameThatIsNotARegularFileIsRefused)
{
    TempDir dir;
    const wxString fifo = dir.File("fifo.jpg");
    ASSERT_EQ(mkfifo(FileNameBytes(fifo), 0600), 0);
    const wxString socketName = dir.File("socket.jpg");
    const int listening = ListeningSocket(socketName);
    ASSERT_GE(listening, 0);
    const wxString link = dir.File("link-to-fifo.jpg");
    ASSERT_EQ(symlink("fifo.jpg", FileNameBytes(link)), 0);
    for (const wxString& path : {fifo, socketName, link, wxString("/dev/null"), dir.Path()})
        ExpectSingleError(LoadPath(path), "Error - not a regular file:\n" + path, "");
    close(listening);
}

/// Outcome counts of loads of one name while it changes; `stuck` when the
/// loads did not finish in time (the child doing them was killed).
struct SwapOutcome
{
    bool stuck = false;
    int loaded = 0;
    int refused = 0;
    int other = 0;
};

/// Loads `path` `count` times in a child process, so that a load stuck on a
/// FIFO can be killed instead of hanging the test.
SwapOutcome LoadRepeatedlyInChild(const wxString& path, int count)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {true};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        SwapOutcome outcome;
        for (int i = 0; i < count; ++i) {
            const LoadOutcome load = LoadPath(path);
            if (load.loaded && load.record.make == "Loaded")
                ++outcome.loaded;
            else if (load.log.size() == 1 &&
                     load.log[0].message == "Error - not a regular file:\n" + path)
                ++outcome.refused;
            else
                ++outcome.other;
        }
        const ssize_t written = write(pipeEnds[1], &outcome, sizeof outcome);
        _exit(written == sizeof outcome ? 0 : 1);
    }
    close(pipeEnds[1]);
    SwapOutcome outcome{true};
    // A bounded wait: a machine under load needs a few seconds, a hang never ends.
    pollfd done{pipeEnds[0], POLLIN, 0};
    if (child > 0 && poll(&done, 1, 30 * 1000) == 1 &&
        read(pipeEnds[0], &outcome, sizeof outcome) == sizeof outcome)
        outcome.stuck = false;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(pipeEnds[0]);
    return outcome;
}

// The name changes between a photo and a FIFO all the time, also between
// the look at the name and the open: no load may wait for the FIFO's writer.
TEST(Load, NameSwappedForAFifoNeverHangs)
{
    TempDir dir;
    const wxString name = dir.Write("photo.jpg", ExifJpeg(MakeOnly("Loaded")));
    const wxString other = dir.File("other");
    ASSERT_EQ(mkfifo(FileNameBytes(other), 0600), 0);

    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        const wxCharBuffer a = FileNameBytes(name);
        const wxCharBuffer b = FileNameBytes(other);
        while (swapping)
            renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
    });
    // Enough loads that the name changes between look and open many times.
    constexpr int kLoads = 20000;
    const SwapOutcome outcome = LoadRepeatedlyInChild(name, kLoads);
    swapping = false;
    swapper.join();

    EXPECT_FALSE(outcome.stuck) << "a load waited for the FIFO";
    EXPECT_EQ(outcome.other, 0);
    EXPECT_EQ(outcome.loaded + outcome.refused, outcome.stuck ? 0 : kLoads);
}

// Shown as the unprivileged user "nobody": root may read any file.
// A file that may not be read, or one in a folder that may not be searched
// (it may well exist: not "not found"). Shown as the unprivileged user
// "nobody": root may read any file.
TEST(Load, UnreadableInputIsAnOpenFailure)
{
    TempDir dir;
    ASSERT_TRUE(SetMode(dir.Path().utf8_string(), 0777));
    const wxString unreadable = dir.Write("secret.jpg", ExifJpeg(TiffBlock()));
    ASSERT_TRUE(SetMode(unreadable.utf8_string(), 0600));
    ASSERT_TRUE(wxMkdir(dir.File("closed")));
    const wxString unreachable = dir.Write("closed/photo.jpg", ExifJpeg(TiffBlock()));
    ASSERT_TRUE(SetMode(dir.File("closed").utf8_string(), 0700));
    const std::optional<std::string> outcome = RunUnprivileged([&] {
        std::string text;
        for (const wxString& path : {unreadable, unreachable}) {
            const LoadOutcome loaded = LoadPath(path);
            text += loaded.loaded ? "true" : "false";
            for (const CapturedLog& entry : loaded.log)
                text += "|" + entry.message.utf8_string();
            text += "\n";
        }
        return text;
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run a child process as the user nobody on this machine";
    EXPECT_EQ(*outcome, "false|Error - Failed to open file:\n" + unreadable.utf8_string() +
                            "\nfalse|can't open file '" + unreachable.utf8_string() +
                            "' (error 13: Permission denied)|Error - Failed to open file:\n" +
                            unreachable.utf8_string() + "\n");
}

TEST(Load, FileNameCountsUtf16Units)
{
    TempDir dir;
    const std::string photo = ExifJpeg(MakeOnly("Loaded"));
    // U+00E9 and U+03BC are one unit each, U+1F600 two (a surrogate pair).
    EXPECT_EQ(LoadPath(dir.Write(wxString::FromUTF8("caf\xC3\xA9.jpg"), photo)).record.fileName,
              "caf_.jpg");
    EXPECT_EQ(
        LoadPath(dir.Write(wxString::FromUTF8("Olympus \xCE\xBC 800.JPG"), photo)).record.fileName,
        "Olympus _ 800.JPG");
    // A byte that is not part of valid UTF-8 is one character.
    EXPECT_EQ(LoadPath(dir.Write(FileNameFromBytes("Fuji\xFF.jpg"), photo)).record.fileName,
              "Fuji_.jpg");
    const wxString emoji = wxString::FromUTF8("a\xF0\x9F\x98\x80"
                                              "b.jpg");
    const LoadOutcome outcome = LoadPath(dir.Write(emoji, photo));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.record.fileName, "a__b.jpg");
}

TEST(Load, FailureLeavesNoFileNameFromAnEarlierLoad)
{
    TempDir dir;
    ExifRecord record;
    wxLogNull quiet;
    ASSERT_TRUE(LoadExifRecord(dir.Write("ok.jpg", ExifJpeg(MakeOnly("Loaded"))), record));
    ASSERT_EQ(record.fileName, "ok.jpg");
    EXPECT_FALSE(LoadExifRecord(dir.Write("bad.jpg", "not a jpeg"), record));
    EXPECT_EQ(record.fileName, "");
    EXPECT_EQ(record.make, "");
}

TEST(LoadOpenFile, FileWithoutASizeIsAReadError)
{
    // A pipe cannot be sized by seeking: it is reported as a read error,
    // never read until its writer ends.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    LogCapture capture;
    ExifRecord record;
    EXPECT_FALSE(LoadOpenFile(ends[0], record));
    close(ends[0]);
    close(ends[1]);
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].message,
              "File Input Stream Error: Bytes read = 0, File size = -1");
    EXPECT_EQ(capture.Records()[0].function, "LoadOpenFile");
}

TEST(LoadOpenFile, ReadsFromTheStartWhateverThePosition)
{
    TempDir dir;
    const int fd = open(FileNameBytes(dir.Write("photo.jpg", ExifJpeg(MakeOnly("Loaded")))),
                        O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, 10, SEEK_SET), 10);
    ExifRecord record;
    EXPECT_TRUE(LoadOpenFile(fd, record));
    EXPECT_EQ(record.make, "Loaded");
    close(fd);
}

TEST(LogParseError, TextsByResult)
{
    const std::pair<ParseResult, const char*> texts[] = {
        {ParseResult::NoJpeg, "No JPEG markers, invalid JPEG file."},
        {ParseResult::NoExif, "No EXIF header found in JPEG file."},
        {ParseResult::ByteOrder,
         "Byte alignment specified in EXIF file unknown (not Motorola or Intel)."},
        {ParseResult::Corrupt, "EXIF header found, but data corrupted."},
    };
    for (const auto& [result, text] : texts) {
        LogCapture capture;
        LogParseError(result);
        ASSERT_EQ(capture.Records().size(), 1u) << ParseResultName(result);
        EXPECT_EQ(capture.Records()[0].message, kPrefix + text);
        EXPECT_EQ(capture.Records()[0].level, wxLOG_Error);
        EXPECT_EQ(capture.Records()[0].function, "LogParseError");
    }
    LogCapture capture;
    LogParseError(ParseResult::Ok);
    EXPECT_TRUE(capture.Records().empty());
}

TEST(LogParseError, SilencedByLogNull)
{
    LogCapture capture;
    {
        wxLogNull quiet;
        LogParseError(ParseResult::Corrupt);
    }
    EXPECT_TRUE(capture.Records().empty());
}

}  // namespace
