// Cancelling the progress: the image in hand is finished and counted, then
// the run ends with its finish steps.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include <batchrun.h>
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

namespace {

wxArrayString TenPhotos(const TempDir& dir)
{
    wxArrayString inputs;
    for (int i = 0; i < 10; ++i)
        inputs.push_back(dir.Write(wxString::Format("%d.jpg", i),
                                   PhotoOf("Make " + std::to_string(i))));
    return inputs;
}

TEST(CancelledProgress, SeparateFilesFinishTheCurrentImage)
{
    LogCapture log;
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = TenPhotos(in);
    settings.outputFolder = out.Path();
    ScriptedHost host;
    host.cancelAt = 2;  // during the third image

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(3, result.extracted);
    EXPECT_EQ(3, host.Count("Update "));
    EXPECT_EQ((std::vector<wxString>{"0.jpg.exifdata.txt", "1.jpg.exifdata.txt",
                                     "2.jpg.exifdata.txt"}),
              FileNamesIn(out.Path()));
    EXPECT_EQ(SeparateFileBytes(settings.inputFiles[2]), ReadFileBytes(out.File("2.jpg.exifdata.txt")));
    EXPECT_EQ((std::vector<std::string>{"Update 2", "HideProgress", "ShowGatheredMessages"}),
              std::vector<std::string>(host.calls.end() - 3, host.calls.end()));
    EXPECT_EQ("Extracted EXIF from 3 out of 10 files.\n", log.Records().back().message);
}

TEST(CancelledProgress, SingleTextFileHoldsTheImagesDone)
{
    LogCapture log;
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = TenPhotos(in);
    settings.outputType = OUTPUT_SINGLE_TEXT;
    ScriptedHost host;
    host.chosenFile = out.File("all.txt");
    host.chosenFolder = out.Path();
    host.cancelAt = 2;

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(3, result.extracted);
    // The third image is followed by its form feed: it was not the last input.
    const wxArrayString done(settings.inputFiles.begin(), settings.inputFiles.begin() + 3);
    EXPECT_EQ(SingleFileBytes(done) + "\f\r\n", ReadFileBytes(out.File("all.txt")));
    EXPECT_EQ("Extracted EXIF from 3 out of 10 files.\n", log.Records().back().message);
}

}  // namespace
