// SIGINT, SIGTERM and SIGHUP during a run: it stops after the photo in hand,
// finishes each output with the photos done, says so after the count, and
// ends by that signal; a second signal ends it at once.
#include "batchfixtures.h"
#include "clioutputcases.h"
#include "clirunner.h"
#include "pdftools.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

/// Far more photos than progress lines fit in a terminal's buffer, so the
/// run is still going whenever the test sends its signal.
constexpr int kPhotoCount = 3000;

/// The batch: one photo built here, linked under kPhotoCount names.
std::vector<wxString> Batch(const TempDir& in)
{
    std::vector<wxString> photos{in.Write("p0000.jpg", PhotoOf("Make", "Model"))};
    for (int i = 1; i < kPhotoCount; ++i) {
        photos.push_back(in.File(wxString::Format("p%04d.jpg", i)));
        EXPECT_EQ(0, link(photos[0].fn_str(), photos.back().fn_str()));
    }
    return photos;
}

/// The message lines the terminal showed, without progress lines and CR.
std::vector<std::string> Messages(const std::string& shown)
{
    std::vector<std::string> messages;
    for (std::string line : Lines(shown)) {
        const size_t cleared = line.rfind("\033[K");
        if (cleared != std::string::npos)
            line.erase(0, cleared + 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.find('\r') == std::string::npos)
            messages.push_back(line);
    }
    return messages;
}

struct InterruptCase
{
    CliOutput output;
    int signal;
};

void PrintTo(const InterruptCase& c, std::ostream* os)
{
    *os << c.output.name << " " << sigabbrev_np(c.signal);
}

std::vector<InterruptCase> EveryOutputAndSignal()
{
    std::vector<InterruptCase> cases;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        cases.push_back({kStandardOutput, signal});
        for (const CliOutput& output : kFileOutputs)
            cases.push_back({output, signal});
    }
    return cases;
}

class CliInterrupt : public testing::TestWithParam<InterruptCase>
{
};

TEST_P(CliInterrupt, FinishesEveryOutputWithThePhotosCountedAndEndsBySignal)
{
    const auto& [output, signal] = GetParam();
    TempDir in, work, whole;
    const std::vector<wxString> photos = Batch(in);
    const wxString target = TargetIn(output, work.Path());
    PrepareTarget(output, target);

    HeldCliRun run(CliArgs(output, target, {in.Path()}));
    ASSERT_TRUE(run.ReadUntil("Processing 1 of 3000"));
    run.Send(signal);
    const HeldCliRun::Ended ended = run.End();

    EXPECT_EQ(signal, ended.signal) << ended.err;
    const std::vector<std::string> messages = Messages(ended.err);
    ASSERT_EQ(2u, messages.size()) << ended.err;
    int extracted = -1;
    ASSERT_EQ(1, std::sscanf(messages[0].c_str(), "Extracted EXIF from %d out of 3000 files.",
                             &extracted))
        << messages[0];
    EXPECT_GT(extracted, 0);
    EXPECT_LT(extracted, kPhotoCount);
    EXPECT_EQ("Interrupted by SIG" + std::string(sigabbrev_np(signal)) +
                  ": the outputs hold the files counted above.",
              messages[1]);

    // What a whole run over the photos counted writes, byte for byte.
    const wxString wholeTarget = TargetIn(output, whole.Path());
    PrepareTarget(output, wholeTarget);
    const CliResult done = RunCli(CliArgs(
        output, wholeTarget, std::vector<wxString>(photos.begin(), photos.begin() + extracted)));
    ASSERT_EQ(0, done.status) << done.err;
    EXPECT_EQ(done.out, ended.out);
    EXPECT_TRUE(WrittenFiles(output, wholeTarget) == WrittenFiles(output, target));
    if (output.outputType == OUTPUT_SINGLE_PDF) {
        const ToolResult check = RunTool({"qpdf", "--check", target});
        EXPECT_EQ(0, check.exitCode) << check.output;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, CliInterrupt, testing::ValuesIn(EveryOutputAndSignal()),
                         [](const auto& info) {
                             return std::string(info.param.output.name) +
                                    sigabbrev_np(info.param.signal);
                         });

// A second signal while the run finishes after the first: the default action
// at once, without the count, also when two threads catch the two at once.
TEST(CliInterrupt, SecondSignalEndsTheRunAtOnce)
{
    TempDir in, work;
    Batch(in);

    HeldCliRun run({"--text", work.File("all.txt"), in.Path()});
    ASSERT_TRUE(run.ReadUntil("Processing 1 of 3000"));
    ASSERT_TRUE(run.WaitUntilHeld());
    run.Send(SIGINT);
    run.Send(SIGTERM);
    const HeldCliRun::Ended ended = run.End();

    // Each signal may be caught by another of the process's threads, and so
    // in either order: whichever comes second ends the program.
    EXPECT_TRUE(ended.signal == SIGINT || ended.signal == SIGTERM) << ended.signal;
    EXPECT_TRUE(Messages(ended.err).empty()) << ended.err;
}

// A signal ignored when the program starts (nohup, a background job of a
// script) stays ignored: the run goes on to its end.
TEST(CliInterrupt, IgnoredSignalStaysIgnored)
{
    TempDir in, work;
    Batch(in);
    struct sigaction ignore = {}, previous;
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(0, sigaction(SIGHUP, &ignore, &previous));
    HeldCliRun run({"--csv", work.File("all.csv"), in.Path()});
    sigaction(SIGHUP, &previous, nullptr);  // the child took the ignored action with it

    ASSERT_TRUE(run.ReadUntil("Processing 1 of 3000"));
    run.Send(SIGHUP);
    const HeldCliRun::Ended ended = run.End();

    EXPECT_EQ(0, ended.signal);
    EXPECT_EQ(0, ended.status);
    EXPECT_EQ(std::vector<std::string>{"Extracted EXIF from 3000 out of 3000 files."},
              Messages(ended.err));
}

// A signal while the run asks before replacing a file: the answer is no, so
// the old file stays, and the run ends by the signal without waiting for a
// line typed.
TEST(CliInterrupt, SignalAtTheQuestionAnswersNo)
{
    TempDir dir;
    const wxString photo = dir.Write("a.jpg", PhotoOf("A"));
    const wxString old = dir.Write("all.txt", "old");

    HeldCliRun run({"--text", old, photo});
    ASSERT_TRUE(run.ReadUntil("[y]es, yes to [a]ll, [n]o, [k]eep all? "));
    run.Send(SIGINT);
    const HeldCliRun::Ended ended = run.End();

    EXPECT_EQ(SIGINT, ended.signal) << ended.err;
    EXPECT_NE(ended.err.find("Extracted EXIF from 0 out of 1 files.\r\nInterrupted by SIGINT"),
              std::string::npos)
        << ended.err;
    EXPECT_EQ("old", ReadFileBytes(old));
}

}  // namespace
