// Cancelling the progress: the image in hand is finished and counted, then
// the run ends with its finish steps and says where the outputs are, for
// every output type; with loader threads too, whose photos beyond that image
// are dropped unseen.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include <batchrun.h>
#include <logcapture.h>
#include <pdftools.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <functional>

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
    // The third image is followed by its form feed: it was not the last input.
    {"SingleTextFile", OUTPUT_SINGLE_TEXT,
     [](const wxArrayString& inputs, const TempDir& out) {
         const wxArrayString done(inputs.begin(), inputs.begin() + 3);
         EXPECT_EQ(SingleFileBytes(done) + "\f\r\n", ReadFileBytes(out.File("all.out")));
     }},
    // Likewise the page begun for the next image stays, empty.
    {"PdfReport", OUTPUT_SINGLE_PDF,
     [](const wxArrayString&, const TempDir& out) {
         const wxString report = out.File("all.out");
         EXPECT_EQ("4", PdfInfoField(report, "Pages"));
         EXPECT_NE(std::string::npos,
                   RunTool({"pdftotext", "-f", "3", "-l", "3", report, "-"}).output.find("Make 2"));
         EXPECT_EQ("", WithoutWhiteSpace(
                           RunTool({"pdftotext", "-f", "4", "-l", "4", report, "-"}).output));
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

/// Every output type, run in its own thread or with loader threads ahead.
class CancelledProgress : public testing::TestWithParam<std::tuple<CancelCase, int>>
{
};

TEST_P(CancelledProgress, FinishesAndCountsTheImageInHand)
{
    const auto& [output, jobs] = GetParam();
    LogCapture log;
    TempDir in, out;
    const wxArrayString inputs = TenPhotos(in);
    ScriptedHost host;

    const BatchResult result =
        RunOutput(output.outputType, inputs, out, jobs, 2, host);  // in the third image

    EXPECT_EQ(3, result.extracted);
    EXPECT_EQ(3, host.Count("Update "));
    EXPECT_EQ((std::vector<std::string>{"Update 2", "HideProgress", "ShowGatheredMessages"}),
              std::vector<std::string>(host.calls.end() - 3, host.calls.end()));
    EXPECT_TRUE(log.Errors().empty()) << "a message of a photo after the cancel";
    const wxString outputs =
        output.outputType == OUTPUT_SEPARATE_TEXT ? out.Path() : out.File("all.out");
    EXPECT_EQ("Extracted EXIF from 3 out of 10 files.\n"
              "The run was cancelled; the outputs written so far are in " +
                  outputs + "\n",
              log.Records().back().message);
    output.expectThreeImages(inputs, out);
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, CancelledProgress,
                         testing::Combine(testing::ValuesIn(kCancelCases),
                                          testing::Values(1, 2, 8)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Jobs" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
