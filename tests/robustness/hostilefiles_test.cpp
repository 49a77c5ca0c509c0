// Odd things selected as inputs, and inputs that change between selection
// and their turn in the run: each is reported in the loader's words and
// named as the input in error; the run goes on, and nothing hangs (a FIFO or
// a device is never opened).
#include "casename.h"

#include "batchrun/batchrun.h"
#include <asnobody.h>
#include <batchfixtures.h>
#include <logcapture.h>
#include <scriptedhost.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNoJpeg[] = "EXIF PARSE ERROR - No JPEG markers, invalid JPEG file.";

wxString NotFound(const wxString& path)
{
    return "Error - File not found:\n" + path;
}
wxString NotRegular(const wxString& path)
{
    return "Error - not a regular file:\n" + path;
}
wxString OpenFailed(const wxString& path)
{
    return "Error - Failed to open file:\n" + path;
}
wxString InputError(const wxString& path)
{
    return "Error on input file: " + path + "\n";
}

/// Why an odd input is not extracted.
enum class Refusal
{
    ParseError,  ///< read, and refused by the parser
    NotFound,    ///< nothing at the name, through links
    NotRegular   ///< something there, but not a file to read
};

struct OddInput
{
    const char* why;
    /// Creates the input at the path (or does not); false when the machine cannot.
    std::function<bool(const wxString&)> make;
    Refusal refusal;
};

const OddInput kOddInputs[] = {
    {"0-byte file", [](const wxString& p) { return WriteFileBytes(p, ""); }, Refusal::ParseError},
    {"all 0xFF", [](const wxString& p) { return WriteFileBytes(p, std::string(65536, '\xFF')); },
     Refusal::ParseError},
    {"folder named like a JPEG", [](const wxString& p) { return wxFileName::Mkdir(p); },
     Refusal::NotRegular},
    {"FIFO named like a JPEG", [](const wxString& p) { return mkfifo(p.fn_str(), 0644) == 0; },
     Refusal::NotRegular},
    {"link to an endless device",
     [](const wxString& p) { return symlink("/dev/zero", p.fn_str()) == 0; }, Refusal::NotRegular},
    {"link to nothing",
     [](const wxString& p) { return symlink("/nonexistent/x.jpg", p.fn_str()) == 0; },
     Refusal::NotFound},
    {"deleted after selection", [](const wxString&) { return true; }, Refusal::NotFound},
};

class OddInputs : public testing::TestWithParam<OddInput>
{
};

TEST_P(OddInputs, ReportedAndTheRunGoesOn)
{
    const OddInput& c = GetParam();
    LogCapture log;
    TempDir in, out;
    const wxString odd = in.File("odd.jpg");
    ASSERT_TRUE(c.make(odd)) << c.why;
    BatchSettings settings;
    settings.inputFiles =
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), odd, in.Write("z.jpg", PhotoOf("Zulu"))});
    settings.outputFolder = out.Path();
    ScriptedHost host;

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(2, result.extracted);
    const wxString reason = c.refusal == Refusal::ParseError ? wxString(kNoJpeg)
                            : c.refusal == Refusal::NotFound ? NotFound(odd)
                                                             : NotRegular(odd);
    const std::vector<wxString> expected = {reason, InputError(odd)};
    EXPECT_EQ(expected, log.Errors());
    EXPECT_EQ((std::vector<wxString>{"a.jpg.exifdata.txt", "z.jpg.exifdata.txt"}),
              FileNamesIn(out.Path()));
}

INSTANTIATE_TEST_SUITE_P(Files, OddInputs, testing::ValuesIn(kOddInputs),
                         [](const testing::TestParamInfo<OddInput>& info) {
                             return CaseName(info.param.why);
                         });

// The second input vanishes while the first is being processed.
TEST(ChangedInputs, VanishedDuringTheRun)
{
    LogCapture log;
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles =
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoOf("Beta")),
               in.Write("c.jpg", PhotoOf("Gamma"))});
    settings.outputFolder = out.Path();
    ScriptedHost host;
    host.onUpdate = [&](int value) {
        if (value == 0)
            wxRemoveFile(settings.inputFiles[1]);
    };

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ((std::vector<wxString>{NotFound(settings.inputFiles[1]),
                                     InputError(settings.inputFiles[1])}),
              log.Errors());
}

// Unreadable from selection on, or made unreadable while the first input is
// processed; shown as the user nobody, since root reads every file.
TEST(ChangedInputs, UnreadableBeforeOrDuringTheRun)
{
    TempDir in, out;
    ASSERT_TRUE(SetMode(in.Path().utf8_string(), 0777) && SetMode(out.Path().utf8_string(), 0777));
    const wxArrayString inputs =
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoOf("Beta")),
               in.Write("c.jpg", PhotoOf("Gamma"))});
    for (const wxString& input : inputs)
        ASSERT_TRUE(SetMode(input.utf8_string(), 0644));
    ASSERT_TRUE(SetMode(inputs[0].utf8_string(), 0));
    // The child changes the third input's mode during the run: it must own it.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_TRUE(nobody && chown(inputs[2].fn_str(), nobody->pw_uid, -1) == 0);
    }

    const std::optional<std::string> outcome = RunUnprivileged([&] {
        LogCapture log;
        BatchSettings settings;
        settings.inputFiles = inputs;
        settings.outputFolder = out.Path();
        ScriptedHost host;
        host.onUpdate = [&](int value) {
            if (value == 1)
                SetMode(inputs[2].utf8_string(), 0);
        };
        const BatchResult result = BatchRun(settings, host).Execute();
        std::string text = std::to_string(result.extracted) + "\n";
        for (const wxString& error : log.Errors())
            text += error.utf8_string() + "|";
        return text;
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run a child process as the user nobody on this machine";

    const wxString expected = "1\n" + OpenFailed(inputs[0]) + "|" + InputError(inputs[0]) + "|" +
                              OpenFailed(inputs[2]) + "|" + InputError(inputs[2]) + "|";
    EXPECT_EQ(expected, wxString::FromUTF8(*outcome));
}

}  // namespace
