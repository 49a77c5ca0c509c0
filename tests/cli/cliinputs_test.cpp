// Which files a run takes from its PATH arguments, and in which order.
#include "batchfixtures.h"
#include "clirunner.h"
#include "tempdir.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
