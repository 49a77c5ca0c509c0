// A batch of 5,000 inputs of every kind through the engine: each one ends up
// either extracted, with its complete text file, or reported by name.
#include "batchrun/batchrun.h"
#include <batchfixtures.h>
#include <logcapture.h>
#include <samples.h>
#include <scriptedhost.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <set>

namespace {

constexpr int kInputs = 5000;
// Starts the error that names a failed input. The path follows it, then a newline.
const wxString kInputError = "Error on input file: ";

/// One of the loader's reasons (not found, not a file, cannot open, cannot
/// read, parse error).
bool IsLoadReason(const wxString& message)
{
    // Only the start is compared, because the text after it varies with the input.
    return message.StartsWith("Error - File not found:\n") ||
           message.StartsWith("Error - not a regular file:\n") ||
           message.StartsWith("Error - Failed to open file:\n") ||
           message.StartsWith("File Input Stream Error: ") ||
           message.StartsWith("EXIF PARSE ERROR - ");
}

TEST(LoadBatch, EveryInputExtractedOrReported)
{
    LogCapture log;
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = WriteMixedBatch(in.Path(), kInputs, SampleFiles());
    settings.outputFolder = out.Path();
    ScriptedHost host;

    const BatchResult result = BatchRun(settings, host).Execute();

    std::set<wxString> reported;
    int reasons = 0;
    for (const wxString& error : log.Errors()) {
        // Cutting off the prefix and the final newline leaves the path exactly as it stands in
        // inputFiles, so the lookups below can match it. The set merges repeated reports of one
        // path.
        if (error.StartsWith(kInputError) && error.EndsWith("\n"))
            reported.insert(error.Mid(kInputError.size()).RemoveLast());
        else if (IsLoadReason(error))
            ++reasons;
        else
            ADD_FAILURE() << "unexpected error: " << error;
    }
    int written = 0;
    // The file on disk decides which rule applies: with an output, the text must be complete and
    // the input unreported; without one, the input must be reported.
    for (const wxString& input : settings.inputFiles) {
        const wxString output = out.File(wxFileName(input).GetFullName() + ".exifdata.txt");
        if (wxFileName::FileExists(output)) {
            ++written;
            EXPECT_EQ(SeparateFileBytes(input), ReadFileBytes(output)) << input;
            EXPECT_EQ(0u, reported.count(input)) << input;
        } else {
            EXPECT_EQ(1u, reported.count(input)) << input << " neither extracted nor reported";
        }
    }
    EXPECT_EQ(kInputs, result.total);
    EXPECT_EQ(written, result.extracted);
    // Given the checks in the loop, this sum holds only if no reported path lies outside the
    // batch.
    EXPECT_EQ(kInputs, written + static_cast<int>(reported.size()));
    // Each failed input must log a pair, its name and one reason. A reason without a name, or a
    // second reason for the same input, breaks the equality.
    EXPECT_EQ(static_cast<int>(reported.size()), reasons);
    // Keeps a run that rejects nearly everything from passing. The floor is 1250, while the three
    // kinds of intact built photos alone make 3 * 625 = 1875 inputs.
    EXPECT_GT(written, kInputs / 4);
    EXPECT_EQ(wxString::Format("Extracted EXIF from %d out of %d files.\n", written, kInputs),
              log.Records().back().message);
}

}  // namespace
