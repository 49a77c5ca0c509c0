// What vantrell-cli says: usage errors, help and version, --quiet, the
// progress line on a terminal, and refusals an unprivileged user gets.
#include "asnobody.h"
#include "batchfixtures.h"
#include "clirunner.h"
#include "tempdir.h"

#include <programversion.h>

#include <wx/filefn.h>

#include <gtest/gtest.h>

namespace {

TEST(CliUsage, ErrorsExitWithTwoAndWriteNothing)
{
    TempDir dir;
    const wxString photo = dir.Write("a.jpg", PhotoOf("A"));
    const std::vector<std::vector<wxString>> cases = {
        {"--bogus", photo},
        {},                                                                // no PATH
        {"--text", dir.File("t.txt"), "--pdf", dir.File("p.pdf"), photo},  // two outputs
        {"--overwrite=maybe", photo},
        {"--keep-date", "--text", dir.File("t.txt"), photo},  // separate files only
        {"--keep-date", "--csv", "-", photo},
        {"--csv", "-", "--text", dir.File("t.txt"), photo},
        {"--csv", "", photo},    // no output name
        {"--xlsx", "-", photo},  // the workbook's library seeks
        {"--xlsx", "", photo},
        {"--xlsx", dir.File("x.xlsx"), "--csv", dir.File("x.csv"), photo},
        {"-j", "0", photo},  // jobs: a number of 1 or more
        {"--jobs=-3", photo},
        {"--jobs", "two", photo},
        {"-j", "1.5", photo},
    };
    for (const auto& args : cases) {
        const CliResult result = RunCli(args);
        SCOPED_TRACE(result.err);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_FALSE(wxFileExists(dir.File("t.txt")));
    EXPECT_EQ(
        RunCli({"-j", "0", photo}).err,
        "vantrell-cli: --jobs takes a number of 1 or more, not '0'\nTry 'vantrell-cli --help'.\n");
    EXPECT_EQ(RunCli({"--xlsx", "-", photo}).err,
              "vantrell-cli: --xlsx cannot write to standard output: name a file\nTry "
              "'vantrell-cli --help'.\n");
    EXPECT_FALSE(wxFileExists(dir.File("x.xlsx")));
}

// An empty PATH would be the root folder: a script's unset variable.
TEST(CliUsage, EmptyPathIsAUsageError)
{
    TempDir dir;
    const wxString photo = dir.Write("a.jpg", PhotoOf("A"));
    const std::string error = "vantrell-cli: a PATH is empty\nTry 'vantrell-cli --help'.\n";
    // One at a time, stopping at the first failure: the whole tree is long to walk.
    for (const std::vector<wxString>& args : std::vector<std::vector<wxString>>{
             {""}, {photo, ""}, {"-r", ""}, {"--text", dir.File("t.txt"), "-r", ""}}) {
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(result.err, error);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(wxFileExists(dir.File("t.txt")));
}

// Help or version that did not reach standard output is a failure.
TEST(CliUsage, HelpAndVersionOnAFullDeviceFail)
{
    for (const char* option : {"--help", "--version"}) {
        const CliResult result = RunCliWithOutputOn({option}, "/dev/full");
        EXPECT_EQ(result.status, 1) << option;
        EXPECT_EQ(result.err,
                  "vantrell-cli: cannot write standard output: No space left on device\n")
            << option;
    }
}

TEST(CliUsage, HelpShowsAnExampleForEachOutputAndVersionTheName)
{
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* example :
         {"vantrell-cli photo.jpg ", "vantrell-cli --separate out ", "vantrell-cli --text all.txt ",
          "vantrell-cli --pdf report.pdf ", "vantrell-cli --csv photos.csv ",
          "vantrell-cli --csv - ", "vantrell-cli --xlsx photos.xlsx "})
        EXPECT_NE(help.out.find(example), std::string::npos) << example;

    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(kProgramNameVersion) + "\n");
}

TEST(CliMessages, QuietKeepsErrorsOnly)
{
    TempDir dir;
    const wxString good = dir.Write("a.jpg", PhotoOf("A"));
    const wxString bad = dir.Write("b.jpg", PhotoWithoutExif());
    EXPECT_EQ(RunCli({"-q", good}).err, "");
    const CliResult result = RunCli({"--quiet", good, bad});
    EXPECT_EQ(Lines(result.err),
              (std::vector<std::string>{"EXIF PARSE ERROR - No EXIF header found in JPEG file.",
                                        "Error on input file: " + bad.utf8_string()}));
    EXPECT_EQ(result.status, 1);
}

TEST(CliMessages, ProgressLineOnlyOnATerminal)
{
    TempDir dir;
    wxMkdir(dir.File("out"));
    const std::vector<wxString> args{"--separate", dir.File("out"),
                                     dir.Write("a.jpg", PhotoOf("A")),
                                     dir.Write("b.jpg", PhotoOf("B"))};
    const CliResult terminal = RunCliOnTerminal(args);
    EXPECT_NE(terminal.err.find("\rProcessing 1 of 2"), std::string::npos) << terminal.err;
    EXPECT_NE(terminal.err.find("\rProcessing 2 of 2"), std::string::npos) << terminal.err;
    // The line is cleared before the count, which stands alone on its line.
    EXPECT_NE(terminal.err.find("\r\033[KExtracted EXIF from 2 out of 2 files."),
              std::string::npos);
    EXPECT_EQ(terminal.status, 0);

    // --quiet, and output on the terminal in the default mode, keep it off.
    EXPECT_EQ(
        RunCliOnTerminal({"-q", "--separate", dir.File("out"), "--overwrite=yes", args[2]}).err,
        "");
    EXPECT_EQ(RunCli({"--separate", dir.File("out"), "--overwrite=yes", args[2]}).err,
              "Extracted EXIF from 1 out of 1 files.\n");
}

TEST(CliMessages, NoProgressLineAmongRowsOrSummariesOnTheTerminal)
{
    TempDir dir;
    const wxString photo = dir.Write("a.jpg", PhotoOf("A"));
    // The spreadsheet to a file: progress as for any file output.
    const CliResult file = RunCliOnTerminal({"--csv", dir.File("a.csv"), photo});
    EXPECT_NE(file.err.find("\rProcessing 1 of 1"), std::string::npos) << file.err;
    for (const std::vector<wxString>& args :
         {std::vector<wxString>{"--csv", "-", photo}, std::vector<wxString>{photo}}) {
        const CliResult shown = RunCliOnTerminal(args, {}, true);
        SCOPED_TRACE(shown.err);
        EXPECT_EQ(shown.err.find("Processing"), std::string::npos);
        EXPECT_NE(shown.err.find("Camera make"), std::string::npos);  // the output was there
        EXPECT_NE(shown.err.find("Extracted EXIF from 1 out of 1 files."), std::string::npos);
    }
}

// An output that cannot be written is no usage error: the run reports it
// with its count and exits 1, the folder of --separate as a single file.
TEST(CliMessages, UnwritableOutputsAreRefusedInTheSystemsWords)
{
    TempDir dir;
    ASSERT_TRUE(SetMode(dir.Path().utf8_string(), 0755));
    ASSERT_TRUE(wxMkdir(dir.File("locked")));
    ASSERT_TRUE(SetMode(dir.File("locked").utf8_string(), 0555));
    const wxString photo = dir.Write("a.jpg", PhotoOf("A"));
    const wxString other = dir.Write("b.jpg", PhotoOf("B"));
    ASSERT_TRUE(SetMode(photo.utf8_string(), 0644));
    ASSERT_TRUE(SetMode(other.utf8_string(), 0644));
    const std::string permission = "Error - no write permission on this folder:\n";
    const std::string missing = "Error - folder does not exist:\n";
    struct Case
    {
        std::vector<wxString> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--text", dir.File("locked/all.txt"), photo},
         permission + dir.File("locked/all.txt").utf8_string() +
             "\nExtracted EXIF from 0 out of 1 files.\n"},
        {{"--separate", dir.File("locked"), photo, other},
         permission + dir.File("locked/").utf8_string() +
             "\nExtracted EXIF from 0 out of 2 files.\n"},
        {{"--separate", dir.File("no such folder"), photo},
         missing + dir.File("no such folder/").utf8_string() +
             "\nExtracted EXIF from 0 out of 1 files.\n"},
        {{"--separate", photo, other},  // a file where the folder should be
         missing + photo.utf8_string() + "/\nExtracted EXIF from 0 out of 1 files.\n"},
    };

    const std::optional<std::string> outcomes = RunUnprivileged([&] {
        std::string text;
        for (const Case& c : cases) {
            const CliResult result = RunCli(c.args);
            text += std::to_string(result.status) + "\n" + result.err + "#\n";
        }
        return text;
    });
    if (!outcomes)
        GTEST_SKIP() << "cannot run as an unprivileged user here; skipping";
    std::string expected;
    for (const Case& c : cases)
        expected += "1\n" + c.err + "#\n";
    EXPECT_EQ(*outcomes, expected);
    EXPECT_EQ(FileNamesIn(dir.File("locked")), std::vector<wxString>{});
}

}  // namespace
