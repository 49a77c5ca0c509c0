// Cancelling the progress, or an interrupt signal: the image in hand is
// finished and counted, then the run ends with its finish steps, for every
// output type (a cancel also says where the outputs are; the front end that
// caught a signal says so itself); with loader threads too, whose photos
// beyond that image are dropped unseen.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include "batchrun/interruptsignals.h"
#include <logcapture.h>
#include <pdftools.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

namespace {

/// Ten photos; the sixth, never reached, has no Exif data, so a message of
/// it would show that a photo loaded ahead was not dropped.
wxArrayString TenPhotos(const TempDir& dir)
{
    wxArrayString inputs;
    for (int i = 0; i < 10; ++i)
        inputs.push_back(
            dir.Write(wxString::Format("%d.jpg", i),
                      i == 5 ? PhotoWithoutExif() : PhotoOf("Make " + std::to_string(i))));
    return inputs;
}

/// Runs an output type over inputs, its single file (if any) in `out`.
BatchResult RunOutput(int outputType, const wxArrayString& inputs, const TempDir& out, int jobs,
                      std::optional<int> cancelAt, ScriptedHost& host)
{
    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputType = outputType;
    settings.outputFolder = out.Path();
    settings.jobs = jobs;
    if (outputType != OUTPUT_SEPARATE_TEXT) {
        host.chosenFile = out.File("all.out");
        host.chosenFolder = out.Path();
    }
    host.cancelAt = cancelAt;
    return BatchRun(settings, host).Execute();
}

struct CancelCase
{
    const char* name;
    int outputType;
    /// Checks what the output holds after a cancel during the third image.
    std::function<void(const wxArrayString& inputs, const TempDir& out)> expectThreeImages;
};

void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.name;
}

const CancelCase kCancelCases[] = {
    {"SeparateFiles", OUTPUT_SEPARATE_TEXT,
     [](const wxArrayString& inputs, const TempDir& out) {
         EXPECT_EQ((std::vector<wxString>{"0.jpg.exifdata.txt", "1.jpg.exifdata.txt",
                                          "2.jpg.exifdata.txt"}),
                   FileNamesIn(out.Path()));
         EXPECT_EQ(SeparateFileBytes(inputs[2]), ReadFileBytes(out.File("2.jpg.exifdata.txt")));
     }},
    // The file ends with the third block: no page break waits for an image
    // that never comes.
    {"SingleTextFile", OUTPUT_SINGLE_TEXT,
     [](const wxArrayString& inputs, const TempDir& out) {
         const wxArrayString done(inputs.begin(), inputs.begin() + 3);
         EXPECT_EQ(SingleFileBytes(done), ReadFileBytes(out.File("all.out")));
     }},
    // Likewise the report ends with the third image's page.
    {"PdfReport", OUTPUT_SINGLE_PDF,
     [](const wxArrayString&, const TempDir& out) {
         const wxString report = out.File("all.out");
         EXPECT_EQ("3", PdfInfoField(report, "Pages"));
         EXPECT_NE(std::string::npos,
                   RunTool({"pdftotext", "-f", "3", "-l", "3", report, "-"}).output.find("Make 2"));
     }},
    {"Spreadsheet", OUTPUT_SINGLE_CSV,
     [](const wxArrayString& inputs, const TempDir& out) {
         TempDir whole;
         ScriptedHost host;
         RunOutput(OUTPUT_SINGLE_CSV, wxArrayString(inputs.begin(), inputs.begin() + 3), whole, 1,
                   {}, host);
         EXPECT_EQ(ReadFileBytes(whole.File("all.out")), ReadFileBytes(out.File("all.out")));
     }},
};

/// How the run is stopped during the third image.
enum class StopBy
{
    Cancel,
    InterruptSignal  ///< SIGINT, caught as the command line catches it
};

/// Every output type, run in its own thread or with loader threads ahead,
/// cancelled or interrupted.
class CancelledProgress : public testing::TestWithParam<std::tuple<CancelCase, int, StopBy>>
{
};

TEST_P(CancelledProgress, FinishesAndCountsTheImageInHand)
{
    const auto& [output, jobs, stopBy] = GetParam();
    LogCapture log;
    TempDir in, out;
    const wxArrayString inputs = TenPhotos(in);
    ScriptedHost host;
    std::optional<int> cancelAt;
    if (stopBy == StopBy::Cancel)
        cancelAt = 2;
    else
        host.onUpdate = [](int index) {
            if (index == 2)
                raise(SIGINT);
        };

    BatchResult result;
    {
        std::optional<InterruptSignals> interrupts;
        if (stopBy == StopBy::InterruptSignal)
            interrupts.emplace();
        result = RunOutput(output.outputType, inputs, out, jobs, cancelAt, host);
        EXPECT_EQ(stopBy == StopBy::InterruptSignal ? SIGINT : 0, InterruptSignals::Received());
    }

    EXPECT_EQ(3, result.extracted);
    EXPECT_EQ(3, host.Count("Update "));
    EXPECT_EQ((std::vector<std::string>{"Update 2", "HideProgress", "ShowGatheredMessages"}),
              std::vector<std::string>(host.calls.end() - 3, host.calls.end()));
    EXPECT_TRUE(log.Errors().empty()) << "a message of a photo after the cancel";
    const wxString outputs =
        output.outputType == OUTPUT_SEPARATE_TEXT ? out.Path() : out.File("all.out");
    const wxString cancelled =
        "The run was cancelled; the outputs written so far are in " + outputs + "\n";
    EXPECT_EQ("Extracted EXIF from 3 out of 10 files.\n" +
                  (stopBy == StopBy::Cancel ? cancelled : wxString()),
              log.Records().back().message);
    output.expectThreeImages(inputs, out);
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, CancelledProgress,
                         testing::Combine(testing::ValuesIn(kCancelCases), testing::Values(1, 2, 8),
                                          testing::Values(StopBy::Cancel, StopBy::InterruptSignal)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Jobs" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) == StopBy::Cancel ? "Cancel"
                                                                               : "Signal");
                         });

}  // namespace
