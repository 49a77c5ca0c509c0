// An output file appears under its name only when complete, with each kind
// of temporary file: unnamed (O_TMPFILE) and, as on a file system without
// it, a hidden named one. A kill, a failed write or a name taken meanwhile
// never costs the file that was there; a link the user named is followed to
// its regular file, and a FIFO is written in place.
#include "files/atomicoutputfile.h"
#include <asnobody.h>
#include <batchfixtures.h>
#include <casename.h>
#include <fifowatch.h>
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kOld = "the older output\r\n";
const std::string kNew(20000, 'n');  // more than one stdio buffer

enum class Temporary
{
    Unnamed,
    Named
};

class AtomicOutput : public testing::TestWithParam<Temporary>
{
protected:
    void SetUp() override
    {
        AtomicOutputFile::UseNamedTemporaryFiles(GetParam() == Temporary::Named);
    }
    void TearDown() override { AtomicOutputFile::UseNamedTemporaryFiles(false); }

    /// Opens path and writes kNew to it, flushed to the temporary file.
    static void OpenAndWrite(AtomicOutputFile& file, const wxString& path)
    {
        ASSERT_TRUE(file.Open(path, AtomicOutputFile::OtherEntry::Refuse));
        ASSERT_FALSE(file.WritesInPlace());
        ASSERT_EQ(kNew.size(), file.File().Write(kNew.data(), kNew.size()));
        ASSERT_TRUE(file.File().Flush());
    }

    TempDir m_dir;
};

/// Every entry of a folder, hidden ones, links and FIFOs included, sorted.
std::vector<std::string> EntriesIn(const wxString& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.fn_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            names.push_back(entry->d_name);
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const wxString& path)
{
    return StatOf(path).st_mode & 07777;
}

TEST_P(AtomicOutput, NewFileAppearsOnlyWhenCommitted)
{
    const wxString path = m_dir.File("out.txt");
    AtomicOutputFile file;
    OpenAndWrite(file, path);
    const std::vector<wxString> before = FileNamesIn(m_dir.Path());
    if (GetParam() == Temporary::Unnamed) {
        EXPECT_TRUE(before.empty());
    } else {
        ASSERT_EQ(1u, before.size());
        EXPECT_TRUE(before[0].StartsWith(".vantrell-")) << before[0];
    }

    EXPECT_EQ(AtomicOutputFile::Placed::Done, file.Commit(AtomicOutputFile::Durability::Synced));

    EXPECT_EQ(kNew, ReadFileBytes(path));
    EXPECT_EQ(std::vector<wxString>{"out.txt"}, FileNamesIn(m_dir.Path()));
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(0666 & ~mask, ModeOf(path));
}

// However the name is spelled, the file is made in the folder the system
// finds for it and appears under the name's last part.
TEST_P(AtomicOutput, EverySpellingOfTheNameLandsWhereTheSystemPutsIt)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("sub")));
    const wxString cwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_dir.Path()));
    const struct
    {
        wxString given, lands;
    } cases[] = {
        {"bare.txt", "bare.txt"},
        {"sub//double.txt", "sub/double.txt"},
        {"./sub/./dots.txt", "sub/dots.txt"},
        {m_dir.File("sub/../up.txt"), "up.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.utf8_string());
        AtomicOutputFile file;
        OpenAndWrite(file, c.given);
        EXPECT_EQ(AtomicOutputFile::Placed::Done,
                  file.Commit(AtomicOutputFile::Durability::Cached));
        EXPECT_EQ(kNew, ReadFileBytes(m_dir.File(c.lands)));
    }
    ASSERT_TRUE(wxSetWorkingDirectory(cwd));
    EXPECT_EQ((std::vector<wxString>{"bare.txt", "up.txt"}), FileNamesIn(m_dir.Path()));
    EXPECT_EQ((std::vector<wxString>{"dots.txt", "double.txt"}), FileNamesIn(m_dir.File("sub")));
}

// The user's yes replaces the file by a new one: a reader sees the old bytes
// until then, and the old permission bits are kept.
TEST_P(AtomicOutput, ReplacesTheOldFileKeepingItsPermissionBits)
{
    const wxString path = m_dir.Write("out.txt", kOld);
    ASSERT_EQ(0, chmod(path.fn_str(), 0640));
    AtomicOutputFile file;
    OpenAndWrite(file, path);
    EXPECT_EQ(kOld, ReadFileBytes(path));

    EXPECT_EQ(AtomicOutputFile::Placed::Done, file.Commit(AtomicOutputFile::Durability::Cached));

    EXPECT_EQ(kNew, ReadFileBytes(path));
    EXPECT_EQ(0640u, ModeOf(path));
    EXPECT_EQ(std::vector<wxString>{"out.txt"}, FileNamesIn(m_dir.Path()));
}

// A name that was free at Open and taken before Commit keeps what took it;
// the finished file can go to another name, or nowhere.
TEST_P(AtomicOutput, NameTakenMeanwhileIsNeverReplaced)
{
    const wxString path = m_dir.File("out(1).txt");
    {
        AtomicOutputFile file;
        OpenAndWrite(file, path);
        m_dir.Write("out(1).txt", "someone else's");

        EXPECT_EQ(AtomicOutputFile::Placed::NameTaken,
                  file.Commit(AtomicOutputFile::Durability::Cached));
        file.TakeOtherName(m_dir.File("out(2).txt"));
        EXPECT_EQ(AtomicOutputFile::Placed::Done,
                  file.Commit(AtomicOutputFile::Durability::Cached));
    }
    EXPECT_EQ("someone else's", ReadFileBytes(path));
    EXPECT_EQ(kNew, ReadFileBytes(m_dir.File("out(2).txt")));
    {
        AtomicOutputFile givenUp;
        OpenAndWrite(givenUp, m_dir.File("out(3).txt"));
        m_dir.Write("out(3).txt", "taken");
        EXPECT_EQ(AtomicOutputFile::Placed::NameTaken,
                  givenUp.Commit(AtomicOutputFile::Durability::Cached));
    }
    EXPECT_EQ((std::vector<wxString>{"out(1).txt", "out(2).txt", "out(3).txt"}),
              FileNamesIn(m_dir.Path()));
}

TEST_P(AtomicOutput, ModificationTimeIsSetBeforeTheName)
{
    const wxString path = m_dir.Write("out.txt", kOld);
    const timespec modified{981173106, 123456789};
    AtomicOutputFile file;
    OpenAndWrite(file, path);
    file.SetModificationTime(modified);

    ASSERT_EQ(AtomicOutputFile::Placed::Done, file.Commit(AtomicOutputFile::Durability::Cached));

    EXPECT_EQ(modified.tv_sec, StatOf(path).st_mtim.tv_sec);
    EXPECT_EQ(modified.tv_nsec, StatOf(path).st_mtim.tv_nsec);
}

// A write the system refuses (here the file size limit, as a full disk
// would) fails the commit: the old file stays and no temporary file is left.
TEST_P(AtomicOutput, RefusedWriteLeavesTheOldFileAndNoTemporary)
{
    const wxString path = m_dir.Write("out.txt", kOld);
    AtomicOutputFile file;
    ASSERT_TRUE(file.Open(path, AtomicOutputFile::OtherEntry::Refuse));
    rlimit saved;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    rlimit small = saved;
    small.rlim_cur = 4096;
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    file.File().Write(kNew.data(), kNew.size());
    AtomicOutputFile::Placed placed;
    {
        LogCapture log;  // the stream's own messages
        placed = file.Commit(AtomicOutputFile::Durability::Cached);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(AtomicOutputFile::Placed::Failed, placed);
    EXPECT_EQ(kOld, ReadFileBytes(path));
    EXPECT_EQ(std::vector<wxString>{"out.txt"}, FileNamesIn(m_dir.Path()));
}

// Killed while writing: the old file is all there is under the name. An
// unnamed temporary file vanishes with the process; a named one stays
// hidden beside it.
TEST_P(AtomicOutput, KilledWhileWritingLeavesTheOldFile)
{
    const wxString path = m_dir.Write("out.txt", kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicOutputFile file;
        if (file.Open(path, AtomicOutputFile::OtherEntry::Refuse)) {
            file.File().Write(kNew.data(), kNew.size() / 2);
            file.File().Flush();
        }
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(kOld, ReadFileBytes(path));
    const std::vector<wxString> names = FileNamesIn(m_dir.Path());
    if (GetParam() == Temporary::Unnamed) {
        EXPECT_EQ(std::vector<wxString>{"out.txt"}, names);
    } else {
        ASSERT_EQ(2u, names.size());
        EXPECT_TRUE(names[0].StartsWith(".vantrell-")) << names[0];
    }
}

// A folder the user may write but not list (mode 0333) takes the output as
// it always did, synced as far as such a folder allows.
TEST_P(AtomicOutput, FolderThatMayBeWrittenButNotListed)
{
    const wxString path = m_dir.File("out.txt");
    ASSERT_TRUE(SetMode(m_dir.Path().ToStdString(), 0333));
    const std::optional<std::string> placed = RunUnprivileged([&] {
        AtomicOutputFile file;
        if (!file.Open(path, AtomicOutputFile::OtherEntry::Refuse))
            return std::string("not opened");
        file.File().Write(kNew.data(), kNew.size());
        return file.Commit(AtomicOutputFile::Durability::Synced) == AtomicOutputFile::Placed::Done
                   ? std::string("placed")
                   : std::string("not placed");
    });
    ASSERT_TRUE(SetMode(m_dir.Path().ToStdString(), 0700));
    if (!placed)
        GTEST_SKIP() << "cannot run unprivileged on this machine";
    EXPECT_EQ("placed", *placed);
    EXPECT_EQ(kNew, ReadFileBytes(path));
    EXPECT_EQ(std::vector<wxString>{"out.txt"}, FileNamesIn(m_dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicOutput,
                         testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const testing::TestParamInfo<Temporary>& info) {
                             return info.param == Temporary::Unnamed ? "Unnamed" : "Named";
                         });

// What the user points a single output at that is neither a regular file
// nor a link to one is written in place (a FIFO's reader); a name the program
// made up refuses it, a link included, and writes nothing.
TEST(AtomicOutputOtherEntries, WrittenInPlaceOrRefused)
{
    TempDir dir;
    const wxString target = dir.Write("target.txt", kOld);
    const wxString link = dir.File("link.txt");
    ASSERT_EQ(0, symlink(target.fn_str(), link.fn_str()));
    const wxString fifo = dir.File("fifo");
    ASSERT_EQ(0, mkfifo(fifo.fn_str(), 0644));

    {
        LogCapture log;
        AtomicOutputFile refused;
        EXPECT_FALSE(refused.Open(link, AtomicOutputFile::OtherEntry::Refuse));
        EXPECT_FALSE(refused.Open(fifo, AtomicOutputFile::OtherEntry::Refuse));
        EXPECT_FALSE(refused.Open(fifo, AtomicOutputFile::OtherEntry::FollowLinkOrRefuse));
        EXPECT_EQ(3u, log.Errors().size());
    }
    EXPECT_EQ(kOld, ReadFileBytes(target));

    FifoWatch reader(fifo, FifoWatch::Reader::Waiting);
    AtomicOutputFile intoFifo;
    ASSERT_TRUE(intoFifo.Open(fifo, AtomicOutputFile::OtherEntry::WriteInPlace));
    intoFifo.File().Write("piped", 5);
    EXPECT_EQ(AtomicOutputFile::Placed::Done,
              intoFifo.Commit(AtomicOutputFile::Durability::Synced));
    EXPECT_EQ("piped", reader.Stop());
    EXPECT_EQ((std::vector<wxString>{"fifo", "link.txt", "target.txt"}), FileNamesIn(dir.Path()));
}

/// A link the user named as an output, and where its chain ends.
struct LinkCase
{
    const char* why;
    const char* linkTarget;  ///< the link's own text, "%s" standing for the test folder
    const char* end;         ///< the file the output must reach, relative to the test folder
    bool endExists;          ///< an older file is there
    const char* result;      ///< "replaced", "in place" or "refused"
};

const LinkCase kLinks[] = {
    {"to a file beside it", "old.txt", "old.txt", true, "replaced"},
    {"to a file in another folder", "%s/other/old.txt", "other/old.txt", true, "replaced"},
    {"through a second link, relative to each", "other/link2", "other/old.txt", true, "replaced"},
    {"dangling: its target is created", "other/new.txt", "other/new.txt", false, "replaced"},
    {"dangling into a missing folder", "missing/new.txt", "missing/new.txt", false, "refused"},
    {"to a FIFO", "other/fifo", "other/fifo", true, "in place"},
    {"to an open file through /proc, as /dev/stdout", "/proc/self/fd/%d", "other/open.txt", true,
     "in place"},
};

class AtomicOutputLinks : public testing::TestWithParam<LinkCase>
{
};

// A link whose chain ends at a regular file, or at nothing, is replaced
// there as any output is: the old file or the whole new one, the link kept.
// Anything else is written in place, as it always was.
TEST_P(AtomicOutputLinks, ReplacedAtTheirEndOrWrittenInPlace)
{
    const LinkCase& c = GetParam();
    LogCapture log;
    TempDir dir;
    ASSERT_TRUE(wxMkdir(dir.File("other")));
    dir.Write("old.txt", kOld);
    dir.Write("other/old.txt", kOld);
    dir.Write("other/open.txt", kOld);
    ASSERT_EQ(0, symlink("old.txt", dir.File("other/link2").fn_str()));
    ASSERT_EQ(0, mkfifo(dir.File("other/fifo").fn_str(), 0644));
    const int openFile = open(dir.File("other/open.txt").fn_str(), O_WRONLY);
    ASSERT_GE(openFile, 0);
    const wxString end = dir.File(c.end);
    const wxString link = dir.File("link");
    wxString text = wxString(c.linkTarget);
    text.Replace("%s", dir.Path());
    text.Replace("%d", wxString::Format("%d", openFile));
    ASSERT_EQ(0, symlink(text.fn_str(), link.fn_str()));
    const ino_t oldInode = c.endExists ? StatOf(end).st_ino : 0;
    const std::string result = c.result;
    std::optional<FifoWatch> reader;
    if (result == "in place" && S_ISFIFO(StatOf(end).st_mode))
        reader.emplace(end, FifoWatch::Reader::Waiting);

    AtomicOutputFile file;
    const bool opened = file.Open(link, AtomicOutputFile::OtherEntry::WriteInPlace);
    close(openFile);
    ASSERT_EQ(result != "refused", opened) << log.Errors().size();
    if (!opened) {
        EXPECT_FALSE(log.Errors().empty());
        EXPECT_FALSE(wxFileName::Exists(end, wxFILE_EXISTS_ANY));
        return;
    }
    EXPECT_EQ(result == "in place", file.WritesInPlace());
    file.File().Write(kNew.data(), kNew.size());
    ASSERT_EQ(AtomicOutputFile::Placed::Done, file.Commit(AtomicOutputFile::Durability::Synced));

    EXPECT_EQ(kNew, reader ? reader->Stop() : ReadFileBytes(end));
    struct stat entry;
    ASSERT_EQ(0, lstat(link.fn_str(), &entry));
    EXPECT_TRUE(S_ISLNK(entry.st_mode));
    if (c.endExists) {
        EXPECT_EQ(result == "in place", StatOf(end).st_ino == oldInode);
    }
    // No temporary file is left beside the link or at its end.
    EXPECT_EQ((std::vector<std::string>{"link", "old.txt", "other"}), EntriesIn(dir.Path()));
    std::vector<std::string> others{"fifo", "link2", "old.txt", "open.txt"};
    if (!c.endExists)
        others.insert(others.begin() + 2, "new.txt");
    EXPECT_EQ(others, EntriesIn(dir.File("other")));
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AtomicOutputLinks, testing::ValuesIn(kLinks),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             return CaseName(info.param.why);
                         });

}  // namespace
