// Odd entries at a per-image output's name. Whatever is not a regular file
// is refused before the question and before the input is read, whatever was
// answered for all files: it is reported, not counted and left as it was.
// Nothing is written through a link or created where one points, no FIFO is
// waited for, and the run goes on with the next image.
#include "casename.h"

#include "batchrun/batchrun.h"
#include <batchfixtures.h>
#include <fifowatch.h>
#include <logcapture.h>
#include <scriptedhost.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>

namespace {

bool LinkTo(const wxString& target, const wxString& path)
{
    return symlink(target.fn_str(), path.fn_str()) == 0;
}

bool MakeSocket(const wxString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const wxCharBuffer name = path.fn_str();
    if (std::strlen(name) >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, name);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;  // the socket's entry stays when it is closed
}

/// The entry itself, a link not followed; all zero when there is none.
struct stat EntryOf(const wxString& path)
{
    struct stat info
    {
    };
    lstat(path.fn_str(), &info);
    return info;
}

bool Exists(const wxString& path)
{
    return wxFileName(path).Exists(wxFILE_EXISTS_ANY);
}

struct OddOutput
{
    const char* why;
    /// Makes the entry at path; outside is a folder apart from the output
    /// folder that holds target.txt. False when the machine cannot.
    std::function<bool(const wxString& path, const wxString& outside)> make;
};

const OddOutput kOddOutputs[] = {
    {"FIFO, no reader",
     [](const wxString& p, const wxString&) { return mkfifo(p.fn_str(), 0644) == 0; }},
    {"socket", [](const wxString& p, const wxString&) { return MakeSocket(p); }},
    // Only where the test may make device nodes (root, not every container).
    {"device node like /dev/null",
     [](const wxString& p, const wxString&) {
         return mknod(p.fn_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     }},
    {"folder", [](const wxString& p, const wxString&) { return wxFileName::Mkdir(p); }},
    {"link to nothing outside",
     [](const wxString& p, const wxString& outside) {
         return LinkTo(outside + "/created.txt", p);
     }},
    {"link to a file outside",
     [](const wxString& p, const wxString& outside) { return LinkTo(outside + "/target.txt", p); }},
    {"link to a device that refuses writes",
     [](const wxString& p, const wxString&) { return LinkTo("/dev/full", p); }},
};

void PrintTo(const OddOutput& entry, std::ostream* out)
{
    *out << entry.why;
}

/// The answer to the one question, about the regular output before the odd one.
struct FirstAnswer
{
    const char* name;
    OverwriteAnswer answer;
    int extracted;  ///< of the three images
};

const FirstAnswer kFirstAnswers[] = {
    {"No", kNo, 1},
    {"YesToAll", kYesToAll, 2},
    {"KeepAll", kKeepAll, 2},
};

void PrintTo(const FirstAnswer& first, std::ostream* out)
{
    *out << first.name;
}

class OddOutputs : public testing::TestWithParam<std::tuple<OddOutput, FirstAnswer>>
{
};

TEST_P(OddOutputs, RefusedBeforeTheQuestionAndLeftAsItWas)
{
    const auto& [odd, first] = GetParam();
    LogCapture log;
    TempDir in, out, outside;
    const std::string kept = "outside content";
    const wxString target = outside.Write("target.txt", kept);
    const timespec targetTime = StatOf(target).st_mtim;
    const wxString oddPath = out.File("odd.jpg.exifdata.txt");
    if (!odd.make(oddPath, outside.Path()))
        GTEST_SKIP() << "cannot make a " << odd.why << " on this machine";
    const struct stat before = EntryOf(oddPath);
    std::optional<FifoWatch> fifo;
    if (S_ISFIFO(before.st_mode))
        fifo.emplace(oddPath, FifoWatch::Reader::OnlyIfStuck);

    out.Write("first.jpg.exifdata.txt", "old first");
    BatchSettings settings;
    settings.inputFiles =
        Paths({in.Write("first.jpg", PhotoOf("First")), in.Write("odd.jpg", PhotoOf("Odd")),
               in.Write("last.jpg", PhotoOf("Last"))});
    settings.outputFolder = out.Path();
    settings.keepDate = true;
    ScriptedHost host;
    host.answers = {first.answer};

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(first.extracted, result.extracted);
    EXPECT_EQ(1, host.Questions());
    EXPECT_EQ((std::vector<wxString>{"Error - not a regular file:\n" + oddPath,
                                     "Error on output file: " + oddPath + "\n"}),
              log.Errors());
    const struct stat after = EntryOf(oddPath);
    EXPECT_EQ(before.st_mode, after.st_mode);
    EXPECT_EQ(before.st_ino, after.st_ino);
    if (fifo) {
        EXPECT_EQ("", fifo->Stop()) << "the run opened the FIFO and wrote into it";
    }
    EXPECT_FALSE(Exists(out.File("odd.jpg.exifdata(1).txt")))
        << "refused, not moved to a numbered name";
    EXPECT_EQ(std::vector<wxString>{"target.txt"}, FileNamesIn(outside.Path()));
    EXPECT_EQ(kept, ReadFileBytes(target));
    EXPECT_EQ(targetTime.tv_sec, StatOf(target).st_mtim.tv_sec);
    EXPECT_EQ(targetTime.tv_nsec, StatOf(target).st_mtim.tv_nsec);
    EXPECT_EQ(SeparateFileBytes(settings.inputFiles[2]),
              ReadFileBytes(out.File("last.jpg.exifdata.txt")));
}

INSTANTIATE_TEST_SUITE_P(Outputs, OddOutputs,
                         testing::Combine(testing::ValuesIn(kOddOutputs),
                                          testing::ValuesIn(kFirstAnswers)),
                         [](const testing::TestParamInfo<OddOutputs::ParamType>& info) {
                             return CaseName(std::get<0>(info.param).why) + "_" +
                                    std::get<1>(info.param).name;
                         });

// KEEP ALL writes beside the old file, never through a link at a numbered name.
TEST(NumberedVersions, StepOverALinkThatLeadsNowhere)
{
    LogCapture log;
    TempDir in, out, outside;
    const wxString input = in.Write("p.jpg", PhotoOf("P"));
    out.Write("p.jpg.exifdata.txt", "old p");
    ASSERT_TRUE(LinkTo(outside.File("created.txt"), out.File("p.jpg.exifdata(1).txt")));
    BatchSettings settings;
    settings.inputFiles = Paths({input});
    settings.outputFolder = out.Path();
    ScriptedHost host;
    host.answers = {kKeepAll};

    EXPECT_EQ(1, BatchRun(settings, host).Execute().extracted);

    EXPECT_EQ(SeparateFileBytes(input), ReadFileBytes(out.File("p.jpg.exifdata(2).txt")));
    EXPECT_EQ("old p", ReadFileBytes(out.File("p.jpg.exifdata.txt")));
    EXPECT_TRUE(S_ISLNK(EntryOf(out.File("p.jpg.exifdata(1).txt")).st_mode));
    EXPECT_FALSE(Exists(outside.File("created.txt")));
    EXPECT_TRUE(log.Errors().empty());
}

// Only the entry at the output's own name is judged: an output folder reached
// through a link is where the user pointed.
TEST(OutputFolder, ReachedThroughALinkIsWritten)
{
    LogCapture log;
    TempDir in, out, other;
    const wxString input = in.Write("p.jpg", PhotoOf("P"));
    const timespec modified{981173106, 123456789};
    ASSERT_TRUE(SetFileTimes(input, modified, modified));
    BatchSettings settings;
    settings.inputFiles = Paths({input});
    settings.outputFolder = other.File("link");
    ASSERT_TRUE(LinkTo(out.Path(), settings.outputFolder));
    settings.keepDate = true;
    ScriptedHost host;

    EXPECT_EQ(1, BatchRun(settings, host).Execute().extracted);

    EXPECT_EQ(SeparateFileBytes(input), ReadFileBytes(out.File("p.jpg.exifdata.txt")));
    const timespec written = StatOf(out.File("p.jpg.exifdata.txt")).st_mtim;
    EXPECT_EQ(modified.tv_sec, written.tv_sec);
    EXPECT_EQ(modified.tv_nsec, written.tv_nsec);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
