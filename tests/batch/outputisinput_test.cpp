// An output path that names one of the run's inputs stops the run before
// anything is written to it: per-image outputs, and the single outputs.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <unistd.h>

namespace {

const wxString kInputOverwriteError =
    "Error: Cannot directly overwrite the input file while processing.\n"
    "Please choose another Output Folder.\n";

/// The run stopped with the error at image stopsAt and left every input as it was.
void ExpectStoppedUntouched(const BatchResult& result, const ScriptedHost& host,
                            const LogCapture& log, const wxArrayString& inputs,
                            const std::vector<std::string>& before, int stopsAt = 0)
{
    EXPECT_EQ(0, result.extracted);
    EXPECT_EQ(static_cast<int>(inputs.size()), result.total);
    EXPECT_EQ(stopsAt + 1, host.Count("Update "));
    EXPECT_EQ(0, host.Questions());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(kInputOverwriteError, log.Errors().back());
    for (size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(before[i], ReadFileBytes(inputs[i])) << inputs[i];
    EXPECT_EQ("Extracted EXIF from 0 out of " + std::to_string(inputs.size()) + " files.\n",
              log.Records().back().message.utf8_string());
}

std::vector<std::string> BytesOf(const wxArrayString& paths)
{
    std::vector<std::string> bytes;
    for (const wxString& path : paths)
        bytes.push_back(ReadFileBytes(path));
    return bytes;
}

enum class FolderSpelling
{
    Plain,
    WithDotDot,
    ThroughSymlink
};

struct SeparateCase
{
    const char* what;
    std::vector<const char*> inputs;  ///< names in the input folder, in run order
    FolderSpelling spelling;
    int stopsAt;  ///< index of the image whose output is an input
};

class OutputIsInput : public testing::TestWithParam<SeparateCase>
{
};

TEST_P(OutputIsInput, SeparateTextStopsBeforeWriting)
{
    const SeparateCase& c = GetParam();
    LogCapture log;
    TempDir dir;
    wxArrayString inputs;
    for (const char* name : c.inputs) {
        // A text output selected as an input through "All Files".
        const bool isText = wxString(name).EndsWith(".txt");
        inputs.push_back(dir.Write(name, isText ? std::string("my notes\n") : PhotoOf(name)));
    }
    const std::vector<std::string> before = BytesOf(inputs);

    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputFolder = dir.Path();
    TempDir other;
    if (c.spelling == FolderSpelling::WithDotDot) {
        wxFileName::Mkdir(dir.File("sub"));
        settings.outputFolder = dir.Path() + "/sub/..";
    } else if (c.spelling == FolderSpelling::ThroughSymlink) {
        settings.outputFolder = other.File("link");
        ASSERT_EQ(0, symlink(dir.Path().fn_str(), settings.outputFolder.fn_str()));
    }
    ScriptedHost host;

    const BatchResult result = BatchRun(settings, host).Execute();

    ExpectStoppedUntouched(result, host, log, inputs, before, c.stopsAt);
}

const std::string kLongName = std::string(196, 'a') + ".jpg";

INSTANTIATE_TEST_SUITE_P(
    Batch, OutputIsInput,
    testing::Values(
        // photo.jpg's output is the text file selected after it.
        SeparateCase{
            "LaterInput", {"photo.jpg", "photo.jpg.exifdata.txt"}, FolderSpelling::Plain, 0},
        // The text file is read first (and fails to load), then would be replaced.
        SeparateCase{
            "EarlierInput", {"photo.jpg.exifdata.txt", "photo.jpg"}, FolderSpelling::Plain, 1},
        // 200 characters: the cleaned output name is cut back to the input's own.
        SeparateCase{"CurrentInput", {kLongName.c_str()}, FolderSpelling::Plain, 0},
        SeparateCase{"FolderWithDotDot",
                     {"photo.jpg", "photo.jpg.exifdata.txt"},
                     FolderSpelling::WithDotDot,
                     0},
        SeparateCase{"FolderThroughSymlink",
                     {"photo.jpg", "photo.jpg.exifdata.txt"},
                     FolderSpelling::ThroughSymlink,
                     0}),
    [](const testing::TestParamInfo<SeparateCase>& info) { return info.param.what; });

// The output's name, in a folder of its own, is another name of an input:
// the name is judged by the file it leads to before anything else.
TEST(OutputIsInput, OutputNameLinkedToAnInputStopsBeforeWriting)
{
    for (const bool symbolic : {false, true}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        LogCapture log;
        TempDir dir;
        TempDir out;
        wxArrayString inputs;
        inputs.push_back(dir.Write("photo.jpg", PhotoOf("photo.jpg")));
        inputs.push_back(dir.Write("notes.txt", "my notes\n"));
        const std::vector<std::string> before = BytesOf(inputs);
        const wxString outputName = out.File("photo.jpg.exifdata.txt");
        ASSERT_EQ(0, (symbolic ? symlink : link)(inputs[1].fn_str(), outputName.fn_str()));

        BatchSettings settings;
        settings.inputFiles = inputs;
        settings.outputFolder = out.Path();
        ScriptedHost host;

        const BatchResult result = BatchRun(settings, host).Execute();

        ExpectStoppedUntouched(result, host, log, inputs, before);
    }
}

class SingleOutputIsInput : public testing::TestWithParam<int>
{
};

// The save chooser's answer is one of the inputs: nothing is created or
// truncated, so the input is still whole when the run ends.
TEST_P(SingleOutputIsInput, StopsBeforeCreatingTheFile)
{
    LogCapture log;
    TempDir dir;
    const wxArrayString inputs =
        Paths({dir.Write("a.jpg", PhotoOf("Alpha")), dir.Write("b.jpg", PhotoOf("Beta"))});
    const std::vector<std::string> before = BytesOf(inputs);
    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputType = GetParam();
    settings.outputFolder = dir.Path();
    ScriptedHost host;
    host.chosenFile = inputs[1];
    host.chosenFolder = dir.Path();

    const BatchResult result = BatchRun(settings, host).Execute();

    ExpectStoppedUntouched(result, host, log, inputs, before);
    EXPECT_EQ(2u, FileNamesIn(dir.Path()).size());
}

INSTANTIATE_TEST_SUITE_P(Batch, SingleOutputIsInput,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF, OUTPUT_SINGLE_CSV),
                         SingleOutputName);

}  // namespace
