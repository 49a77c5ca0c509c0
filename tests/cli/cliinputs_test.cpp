// Which files a run takes from its PATH arguments, and in which order.
#include "asnobody.h"
#include "batchfixtures.h"
#include "clirunner.h"
#include "tempdir.h"

#include "files/filenamebytes.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What standard output holds for these inputs, all of which load.
std::string SummariesOf(const std::vector<wxString>& inputs)
{
    std::string out;
    for (const wxString& input : inputs)
        out += std::string(80, '=') + "\n" + SummaryOf(input).utf8_string() + "\n";
    return out;
}

class InputList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : {"photos", "photos/sub", "~", "$HOME"})
            ASSERT_TRUE(wxMkdir(m_root.File(folder)));
        for (const char* name :
             {"photos/b.jpg", "photos/A.JPG", "photos/c.jpeg", "photos/d.Mpo", "photos/e.png",
              "photos/notes.txt", "photos/sub/f.jpg", "~/g.jpg", "$HOME/h.jpg"})
            m_root.Write(name, PhotoOf(name));
    }

    CliResult Run(std::vector<wxString> args) { return RunCli(args, "", m_root.Path()); }
    wxString At(const char* name) const { return m_root.File(name); }

    TempDir m_root;
};

TEST_F(InputList, FoldersGivePhotosAndPathsAreAbsoluteSortedAndUnique)
{
    // Relative paths, a file named twice, "~" and "$HOME" as plain folder
    // names, and a photo with another extension named explicitly.
    const CliResult result =
        Run({"photos", "photos/../photos/b.jpg", "~/g.jpg", "$HOME/h.jpg", "photos/e.png"});
    // Character-code order of the full paths: "$" < "p" < "~", "A" < "b".
    const std::vector<wxString> expected{
        At("$HOME/h.jpg"),  At("photos/A.JPG"), At("photos/b.jpg"), At("photos/c.jpeg"),
        At("photos/d.Mpo"), At("photos/e.png"), At("~/g.jpg")};
    EXPECT_EQ(result.out, SummariesOf(expected));
    EXPECT_EQ(result.err, "Extracted EXIF from 7 out of 7 files.\n");
    EXPECT_EQ(result.status, 0);
}

TEST_F(InputList, RecursiveDescendsIntoSubfoldersHiddenOnesIncluded)
{
    ASSERT_TRUE(wxMkdir(At("photos/.hidden")));
    for (const char* name : {"photos/.h.jpg", "photos/.hidden/i.jpg"})
        m_root.Write(name, PhotoOf(name));

    EXPECT_EQ(Run({"photos"}).out,
              SummariesOf({At("photos/.h.jpg"), At("photos/A.JPG"), At("photos/b.jpg"),
                           At("photos/c.jpeg"), At("photos/d.Mpo")}));
    EXPECT_EQ(Run({"-r", m_root.Path() + "/photos/"}).out,
              SummariesOf({At("photos/.h.jpg"), At("photos/.hidden/i.jpg"), At("photos/A.JPG"),
                           At("photos/b.jpg"), At("photos/c.jpeg"), At("photos/d.Mpo"),
                           At("photos/sub/f.jpg")}));
}

TEST_F(InputList, MissingFileIsReportedAndTheRunGoesOn)
{
    const CliResult result = Run({"photos/b.jpg", "missing.jpg"});
    EXPECT_EQ(result.out, SummariesOf({At("photos/b.jpg")}));
    const wxString missing = At("missing.jpg");
    EXPECT_EQ(result.err, "Error - File not found:\n" + missing.utf8_string() + "\n" +
                              "Error on input file: " + missing.utf8_string() + "\n" +
                              "Extracted EXIF from 1 out of 2 files.\n");
    EXPECT_EQ(result.status, 1);
}

// Named directly, a FIFO is said to be what it is and the run does not wait
// for a writer.
TEST_F(InputList, FifoIsNotARegularFile)
{
    const std::string fifo = At("photos/pipe.jpg").utf8_string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const CliResult result = Run({"photos/pipe.jpg", "photos/b.jpg"});
    EXPECT_EQ(result.out, SummariesOf({At("photos/b.jpg")}));
    EXPECT_EQ(result.err, "Error - not a regular file:\n" + fifo + "\nError on input file: " +
                              fifo + "\nExtracted EXIF from 1 out of 2 files.\n");
    EXPECT_EQ(result.status, 1);
}

// Shown as the user nobody: root lists every folder.
TEST_F(InputList, UnreadableFoldersAreReportedAndFailTheRun)
{
    ASSERT_TRUE(SetMode(m_root.Path().utf8_string(), 0755));
    ASSERT_TRUE(wxMkdir(At("closed")) && wxMkdir(At("photos/locked")));
    m_root.Write("photos/locked/x.jpg", PhotoOf("x"));
    ASSERT_TRUE(SetMode(At("closed").utf8_string(), 0) &&
                SetMode(At("photos/locked").utf8_string(), 0));

    const std::optional<std::string> outcome = RunUnprivileged([&] {
        const CliResult result = RunCli({"-r", At("closed"), At("photos")});
        return std::to_string(result.status) + "\n" + result.err + result.out;
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run as an unprivileged user here; skipping";
    const std::string root = m_root.Path().utf8_string();
    EXPECT_EQ(*outcome,
              "1\n"
              "Error - Failed to read folder:\n" +
                  root +
                  "/closed (error 13: Permission denied)\n"
                  "Error - Failed to read folder:\n" +
                  root +
                  "/photos/locked (error 13: Permission denied)\n"
                  "Extracted EXIF from 5 out of 5 files.\n" +
                  SummariesOf({At("photos/A.JPG"), At("photos/b.jpg"), At("photos/c.jpeg"),
                               At("photos/d.Mpo"), At("photos/sub/f.jpg")}));
}

/// Makes folders of long names, each inside the last, under `base` until
/// the deepest one's path is too long for the system to open, and writes
/// the photo into that one; returns its path (empty when that failed).
/// Made relative to open folders: the full path cannot be used.
wxString MakeTreeBeyondPathLimit(const wxString& base, const std::string& photo)
{
    const std::string part(200, 'd');
    wxString path = base;
    int folder = open(FileNameBytes(base), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folder >= 0 && path.length() < PATH_MAX) {
        const int next = mkdirat(folder, part.c_str(), 0755) == 0
                             ? openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                             : -1;
        close(folder);
        folder = next;
        path += "/" + part;
    }
    if (folder < 0)
        return wxString();
    const int file = openat(folder, "p.jpg", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool written =
        file >= 0 && write(file, photo.data(), photo.size()) == static_cast<ssize_t>(photo.size());
    if (file >= 0)
        close(file);
    close(folder);
    return written ? path : wxString();
}

// A photo the system cannot reach by its full path: neither a relative name
// from a working folder that deep (it would be resolved from the root) nor
// a folder found that deep in a walk is passed over in silence.
TEST_F(InputList, PathsBeyondTheSystemLimitAreRefused)
{
    ASSERT_TRUE(wxMkdir(At("deep")));
    const wxString deepest = MakeTreeBeyondPathLimit(At("deep"), PhotoOf("deep"));
    ASSERT_FALSE(deepest.empty());

    const CliResult fromThere = RunCli({"p.jpg"}, "", deepest);
    EXPECT_EQ(fromThere.err, "Error - cannot resolve a path from the working folder:\n"
                             "p.jpg (error 36: File name too long)\n"
                             "Extracted EXIF from 0 out of 0 files.\n");
    EXPECT_EQ(fromThere.out, "");
    EXPECT_EQ(fromThere.status, 1);

    const CliResult walk = Run({"-r", "deep"});
    EXPECT_EQ(walk.err, "Error - Failed to read folder:\n" + deepest.BeforeLast('/').utf8_string() +
                            " (error 36: File name too long)\n"
                            "Extracted EXIF from 0 out of 0 files.\n");
    EXPECT_EQ(walk.status, 1);
}

}  // namespace
