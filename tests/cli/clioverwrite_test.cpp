// Outputs that exist already: the four --overwrite modes, the question on
// the terminal and its answers, for per-photo files and the single outputs;
// odd entries at per-photo outputs' names.
#include "batchfixtures.h"
#include "clirunner.h"
#include "fifowatch.h"
#include "tempdir.h"

#include "files/overwritequestion.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kOld = "old content";
const char kAnswers[] = "[y]es, yes to [a]ll, [n]o, [k]eep all? ";

/// Two photos whose per-photo outputs both exist already.
class ExistingOutputs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxMkdir(m_dir.File("out")));
        WriteFiles();
    }

    /// The photos and their old outputs, without numbered versions.
    void WriteFiles()
    {
        m_inputs.clear();
        m_outputs.clear();
        for (const char* name : {"a.jpg", "b.jpg"}) {
            m_inputs.push_back(m_dir.Write(name, PhotoOf(name)));
            m_outputs.push_back(m_dir.Write(wxString("out/") + name + ".exifdata.txt", kOld));
            const wxString numbered = m_dir.File(wxString("out/") + name + ".exifdata(1).txt");
            if (wxFileExists(numbered))
                wxRemoveFile(numbered);
        }
    }

    CliResult Run(const wxString& mode, const std::string& input = "")
    {
        std::vector<wxString> args{"--separate", m_dir.File("out")};
        if (!mode.empty())
            args.push_back(mode);
        args.insert(args.end(), m_inputs.begin(), m_inputs.end());
        return RunCli(args, input);
    }

    std::string Output(int i) const { return ReadFileBytes(m_outputs[i]); }
    std::string NumberedOutput(int i) const
    {
        return ReadFileBytes(
            m_dir.File("out/" + wxString(i == 0 ? "a" : "b") + ".jpg.exifdata(1).txt"));
    }
    std::string Question(int i) const
    {
        return OverwriteQuestionText(m_outputs[i], true).utf8_string() + kAnswers;
    }

    TempDir m_dir;
    std::vector<wxString> m_inputs;
    std::vector<wxString> m_outputs;
};

enum Written
{
    Kept,
    Replaced,
    Numbered
};

struct ModeCase
{
    const char* mode;
    std::string typed;      ///< standard input
    Written first, second;  ///< what became of each existing output
    int questions;          ///< how many times the question was asked
};

TEST_F(ExistingOutputs, ModesAndAnswers)
{
    const ModeCase cases[] = {
        {"--overwrite=yes", "", Replaced, Replaced, 0},
        {"--overwrite=keep", "", Numbered, Numbered, 0},
        {"--overwrite=ask", "y\nn\n", Replaced, Kept, 2},
        {"--overwrite=ask", "a\n", Replaced, Replaced, 1},    // yes to all: asked once
        {"--overwrite=ask", " K \n", Numbered, Numbered, 1},  // keep all, either case
        {"--overwrite=ask", "yes\nx\n", Kept, Kept, 2},       // anything but one letter is no
        {"--overwrite=ask", "", Kept, Kept, 2},               // end of input is no
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " typed: " + c.typed);
        WriteFiles();
        const CliResult result = Run(c.mode, c.typed);
        const Written outcomes[] = {c.first, c.second};
        int extracted = 0;
        std::string questions;
        for (int i = 0; i < 2; ++i) {
            const std::string fresh = SeparateFileBytes(m_inputs[i]);
            EXPECT_EQ(Output(i), outcomes[i] == Replaced ? fresh : kOld);
            EXPECT_EQ(NumberedOutput(i), outcomes[i] == Numbered ? fresh : "");
            extracted += outcomes[i] != Kept;
            if (i < c.questions)
                questions += Question(i);
        }
        EXPECT_EQ(result.err, questions + "Extracted EXIF from " + std::to_string(extracted) +
                                  " out of 2 files.\n");
        EXPECT_EQ(result.status, extracted == 2 ? 0 : 1);
    }
}

TEST_F(ExistingOutputs, WithoutTerminalTheDefaultSkipsAndSaysSo)
{
    for (const wxString& mode : {wxString(), wxString("--overwrite=no")}) {
        WriteFiles();
        const CliResult result = Run(mode, "y\n");  // nothing is asked, so nothing is read
        EXPECT_EQ(Output(0), kOld);
        EXPECT_EQ(Output(1), kOld);
        EXPECT_EQ(
            Lines(result.err),
            (std::vector<std::string>{"Skipped existing output file:", m_outputs[0].utf8_string(),
                                      "Skipped existing output file:", m_outputs[1].utf8_string(),
                                      "Extracted EXIF from 0 out of 2 files."}));
        EXPECT_EQ(result.status, 1);
    }
}

TEST_F(ExistingOutputs, OnATerminalTheDefaultIsToAsk)
{
    const std::vector<wxString> args{"--separate", m_dir.File("out"), m_inputs[0]};
    const CliResult result = RunCliOnTerminal(args, "y\n");
    std::string shown = result.err;
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    EXPECT_NE(shown.find(Question(0)), std::string::npos) << shown;
    EXPECT_EQ(Output(0), SeparateFileBytes(m_inputs[0]));
    EXPECT_EQ(result.status, 0);
}

TEST_F(ExistingOutputs, NoStillWritesOutputsThatDoNotExist)
{
    wxRemoveFile(m_outputs[1]);
    const CliResult result = Run("--overwrite=no");
    EXPECT_EQ(Output(0), kOld);
    EXPECT_EQ(Output(1), SeparateFileBytes(m_inputs[1]));
    EXPECT_EQ(Lines(result.err).back(), "Extracted EXIF from 1 out of 2 files.");
}

// What a user tried with --overwrite=yes: a FIFO and a link that leads
// nowhere at outputs' names are refused with their reason and the run goes
// on; two output names of one file (a hard link) keep both summaries: the
// first is replaced by a new file, so the second still holds the old one and
// is replaced in its turn.
TEST(OddOutputNames, RefusedOrNumberedAndSaid)
{
    TempDir dir, outside;
    ASSERT_TRUE(wxMkdir(dir.File("out")));
    const wxString fifo = dir.File("out/a.jpg.exifdata.txt");
    const wxString dangling = dir.File("out/b.jpg.exifdata.txt");
    ASSERT_EQ(0, mkfifo(fifo.fn_str(), 0644));
    ASSERT_EQ(0, symlink(outside.File("created.txt").fn_str(), dangling.fn_str()));
    const wxString upperOut = dir.Write("out/IMG_1.JPG.exifdata.txt", kOld);
    ASSERT_EQ(0, link(upperOut.fn_str(), dir.File("out/img_1.jpg.exifdata.txt").fn_str()));
    const std::vector<wxString> inputs{
        dir.Write("a.jpg", PhotoOf("A")), dir.Write("b.jpg", PhotoOf("B")),
        dir.Write("IMG_1.JPG", PhotoOf("Upper")), dir.Write("img_1.jpg", PhotoOf("Lower"))};
    // A reader is waiting, so a run that opened the FIFO would write into it, not hang.
    FifoWatch reader(fifo, FifoWatch::Reader::Waiting);
    std::vector<wxString> args{"--separate", dir.File("out"), "--overwrite=yes"};
    args.insert(args.end(), inputs.begin(), inputs.end());

    const CliResult result = RunCli(args);

    EXPECT_EQ("", reader.Stop());
    EXPECT_FALSE(wxFileName::Exists(outside.File("created.txt")));
    EXPECT_EQ(SeparateFileBytes(inputs[2]), ReadFileBytes(upperOut));
    EXPECT_EQ(SeparateFileBytes(inputs[3]), ReadFileBytes(dir.File("out/img_1.jpg.exifdata.txt")));
    EXPECT_FALSE(wxFileName::Exists(dir.File("out/img_1.jpg.exifdata(1).txt")));
    EXPECT_EQ(Lines(result.err),
              (std::vector<std::string>{"Error - not a regular file:", fifo.utf8_string(),
                                        "Error on output file: " + fifo.utf8_string(),
                                        "Error - not a regular file:", dangling.utf8_string(),
                                        "Error on output file: " + dangling.utf8_string(),
                                        "Extracted EXIF from 2 out of 4 files."}));
    EXPECT_EQ(result.status, 1);
}

struct SingleCase
{
    const char* option;
    const char* mode;
    Written outcome;
};

TEST(ExistingSingleOutput, IsAskedAboutLikeTheSaveDialog)
{
    const SingleCase cases[] = {
        {"--text", "--overwrite=yes", Replaced},  {"--text", "--overwrite=no", Kept},
        {"--text", "--overwrite=keep", Numbered}, {"--pdf", "--overwrite=no", Kept},
        {"--pdf", "--overwrite=keep", Numbered},  {"--csv", "--overwrite=yes", Replaced},
        {"--csv", "--overwrite=no", Kept},        {"--csv", "--overwrite=keep", Numbered},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.mode);
        TempDir dir;
        const wxString ext = "." + wxString(c.option).Mid(2);
        const wxString output = dir.Write("all" + ext, kOld);
        const wxString input = dir.Write("a.jpg", PhotoOf("A"));
        const CliResult result = RunCli({c.option, output, c.mode, input});

        const std::string now = ReadFileBytes(output);
        const std::string numbered = ReadFileBytes(dir.File("all(1)" + ext));
        EXPECT_EQ(now == kOld, c.outcome != Replaced);
        EXPECT_EQ(numbered.empty(), c.outcome != Numbered);
        std::string expectedErr = "Extracted EXIF from " +
                                  std::string(c.outcome == Kept ? "0" : "1") + " out of 1 files.\n";
        if (c.outcome == Kept)
            expectedErr =
                "Skipped existing output file:\n" + output.utf8_string() + "\n" + expectedErr;
        EXPECT_EQ(result.err, expectedErr);
    }
}

}  // namespace
