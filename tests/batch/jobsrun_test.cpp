// A run with loader threads shows exactly what a run in its own thread shows:
// the same files, messages in the same order, the same questions and count,
// over batches with missing, unreadable, broken and hostile files, with the
// overwrite answers, with outputs the run refuses to write, and with photos
// that turn out not to be wanted after all.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <logcapture.h>
#include <pdftools.h>
#include <photos.h>
#include <processreads.h>
#include <samples.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Everything a run shows, and what it read.
struct RunTrace
{
    std::vector<std::string> calls;                       ///< the host's calls, questions included
    std::vector<std::string> messages;                    ///< "level function: text", in order
    std::vector<std::pair<wxString, std::string>> files;  ///< the output folder's, PDFs masked
    int extracted = 0;
    uint64_t bytesRead = 0;
};

/// The regular files directly in a folder: never a FIFO, which would block.
std::vector<wxString> RegularFilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    for (const wxString& name : FileNamesIn(folder)) {
        struct stat info;
        if (lstat((folder + "/" + name).fn_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    return names;
}

/// Empties a folder, whatever its entries are.
void EmptyFolder(const wxString& folder)
{
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    wxMkdir(folder);
}

RunTrace TraceRun(BatchSettings settings, int jobs, ScriptedHost& host)
{
    settings.jobs = jobs;
    LogCapture log;
    RunTrace trace;
    const BytesRead before = BytesReadSoFar();
    trace.extracted = BatchRun(settings, host).Execute().extracted;
    trace.bytesRead = BytesReadBetween(before, BytesReadSoFar());
    trace.calls = host.calls;
    for (const CapturedLog& record : log.Records())
        trace.messages.push_back(std::to_string(record.level) + " " +
                                 record.function.utf8_string() + ": " +
                                 record.message.utf8_string());
    const wxString folder = host.chosenFile ? host.chosenFolder : settings.outputFolder;
    for (const wxString& name : RegularFilesIn(folder)) {
        const std::string bytes = ReadFileBytes(folder + "/" + name);
        trace.files.emplace_back(name, name.EndsWith(".pdf") ? WithoutDateAndId(bytes) : bytes);
    }
    return trace;
}

void ExpectSameRun(const RunTrace& expected, const RunTrace& actual)
{
    EXPECT_EQ(expected.extracted, actual.extracted);
    EXPECT_EQ(expected.messages, actual.messages);
    EXPECT_EQ(expected.calls, actual.calls);
    ASSERT_EQ(expected.files.size(), actual.files.size());
    for (size_t i = 0; i < expected.files.size(); ++i) {
        EXPECT_EQ(expected.files[i].first, actual.files[i].first);
        EXPECT_TRUE(expected.files[i].second == actual.files[i].second) << expected.files[i].first;
    }
}

std::string JobsName(int jobs)
{
    return "Jobs" + std::to_string(jobs);
}

// ---------------------------------------------------------------------------
// Every output type over the mixed batch and over the sample photos.

enum class Batch
{
    Mixed,
    Samples
};

/// The robustness tests' mixed batch, with some photos made unreadable too
/// (which only a run without root's rights notices).
wxArrayString MixedBatch(const wxString& folder)
{
    const wxArrayString inputs = WriteMixedBatch(folder, 240, SampleFiles());
    for (size_t i = 0; i < inputs.size(); i += 16)
        chmod(inputs[i].fn_str(), 0);
    return inputs;
}

struct OutputCase
{
    const char* name;
    int outputType;
    const char* singleFile;  ///< the chosen file of a single output
    Batch batch;
};

void PrintTo(const OutputCase& output, std::ostream* os)
{
    *os << output.name;
}

class SameOutputWithLoaders : public testing::TestWithParam<std::tuple<OutputCase, int>>
{
};

TEST_P(SameOutputWithLoaders, AsInTheRunsOwnThread)
{
    const auto& [output, jobs] = GetParam();
    if (output.batch == Batch::Samples)
        REQUIRE_SAMPLES();
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = output.batch == Batch::Mixed ? MixedBatch(in.Path()) : SampleFiles();
    settings.outputType = output.outputType;
    settings.outputFolder = out.Path();
    settings.creator = "Vantrell v1.2";
    auto host = [&] {
        ScriptedHost scripted;
        if (*output.singleFile) {
            scripted.chosenFile = out.File(output.singleFile);
            scripted.chosenFolder = out.Path();
        }
        return scripted;
    };

    ScriptedHost inRunThread = host();
    const RunTrace expected = TraceRun(settings, 1, inRunThread);
    EmptyFolder(out.Path());
    ScriptedHost withLoaders = host();
    const RunTrace actual = TraceRun(settings, jobs, withLoaders);

    ASSERT_GT(expected.extracted, 0);
    ASSERT_LT(expected.extracted, static_cast<int>(settings.inputFiles.size()));
    ExpectSameRun(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOutput, SameOutputWithLoaders,
    testing::Combine(
        testing::Values(OutputCase{"SeparateMixed", OUTPUT_SEPARATE_TEXT, "", Batch::Mixed},
                        OutputCase{"TextMixed", OUTPUT_SINGLE_TEXT, "all.txt", Batch::Mixed},
                        OutputCase{"PdfMixed", OUTPUT_SINGLE_PDF, "all.pdf", Batch::Mixed},
                        OutputCase{"CsvMixed", OUTPUT_SINGLE_CSV, "all.csv", Batch::Mixed},
                        OutputCase{"SeparateSamples", OUTPUT_SEPARATE_TEXT, "", Batch::Samples},
                        OutputCase{"TextSamples", OUTPUT_SINGLE_TEXT, "all.txt", Batch::Samples},
                        OutputCase{"PdfSamples", OUTPUT_SINGLE_PDF, "all.pdf", Batch::Samples},
                        OutputCase{"CsvSamples", OUTPUT_SINGLE_CSV, "all.csv", Batch::Samples}),
        testing::Values(2, 8)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + JobsName(std::get<1>(info.param));
    });

// ---------------------------------------------------------------------------
// Separate text files over existing outputs: the answers, the refusals, and
// what is read.

/// 48 inputs, 3 and 7 without Exif data. Outputs of 2, 3, 5 and 7 exist as
/// files; those of 40, 42 and 44 are a folder, a link to a file (not an
/// input) and a FIFO,
/// which the run refuses to write before any question, and far enough on
/// that every loader meets them after the first answer.
class ExistingOutputs : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 48; ++i)
            m_settings.inputFiles.push_back(m_in.Write(
                wxString::Format("%02d.jpg", i),
                i == 3 || i == 7 ? PhotoWithoutExif() : PhotoOf("Make " + std::to_string(i))));
        m_settings.outputFolder = m_out.Path();
    }

    /// The output folder as each run finds it.
    void ResetOutputs()
    {
        EmptyFolder(m_out.Path());
        for (int i : {2, 3, 5, 7})
            m_out.Write(wxString::Format("%02d.jpg.exifdata.txt", i), "old");
        wxMkdir(m_out.File("40.jpg.exifdata.txt"));
        EXPECT_EQ(symlink(m_elsewhere.Write("notes.txt", "notes").fn_str(),
                          m_out.File("42.jpg.exifdata.txt").fn_str()),
                  0);
        EXPECT_EQ(mkfifo(m_out.File("44.jpg.exifdata.txt").fn_str(), 0600), 0);
    }

    RunTrace RunWith(int jobs, const std::vector<OverwriteAnswer>& answers,
                     std::function<void(int)> onUpdate = {})
    {
        ResetOutputs();
        ScriptedHost host;
        host.answers.assign(answers.begin(), answers.end());
        host.onUpdate = onUpdate;
        return TraceRun(m_settings, jobs, host);
    }

    TempDir m_in, m_out, m_elsewhere;
    BatchSettings m_settings;
};

struct AnswerCase
{
    const char* name;
    std::vector<OverwriteAnswer> answers;
};

void PrintTo(const AnswerCase& answers, std::ostream* os)
{
    *os << answers.name;
}

class OverwriteAnswersWithLoaders : public ExistingOutputs,
                                    public testing::WithParamInterface<std::tuple<AnswerCase, int>>
{
};

// Inputs whose outputs exist are not loaded ahead until an answer for all
// files says they will be written, and never when the name holds anything
// but a regular file: no more is read than the run reads itself.
TEST_P(OverwriteAnswersWithLoaders, SameRunAndNothingMoreRead)
{
    const auto& [answers, jobs] = GetParam();
    const RunTrace expected = RunWith(1, answers.answers);
    const RunTrace actual = RunWith(jobs, answers.answers);
    ExpectSameRun(expected, actual);
    EXPECT_EQ(expected.bytesRead, actual.bytesRead);
    EXPECT_EQ(
        3, std::count_if(actual.messages.begin(), actual.messages.end(), [](const std::string& m) {
            return m.find("Error - not a regular file:") != std::string::npos;
        }));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteAnswersWithLoaders,
    testing::Combine(testing::Values(AnswerCase{"NoToEach", {kNo, kNo, kNo, kNo}},
                                     AnswerCase{"YesNoYesNo", {kYes, kNo, kYes, kNo}},
                                     AnswerCase{"KeepAll", {kKeepAll}},
                                     AnswerCase{"YesToAll", {kYesToAll}}),
                     testing::Values(2, 8)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + JobsName(std::get<1>(info.param));
    });

// Input 9's output appears while the run is at input 1, after the loaders
// took the folder as it was (so they read input 9 ahead, unless the run got
// there first): its decision is still asked for in order, and on No its
// summary and its loading messages are dropped.
TEST_F(ExistingOutputs, APhotoLoadedAheadAndThenNotWantedIsDroppedUnseen)
{
    m_in.Write("09.jpg", PhotoWithoutExif());
    auto appearsAtInput1 = [this](int value) {
        if (value == 1)
            m_out.Write("09.jpg.exifdata.txt", "made meanwhile");
    };
    const std::vector<OverwriteAnswer> answers = {kNo, kNo, kNo, kNo, kNo};
    const RunTrace expected = RunWith(1, answers, appearsAtInput1);
    const RunTrace actual = RunWith(8, answers, appearsAtInput1);

    ExpectSameRun(expected, actual);
    EXPECT_EQ("made meanwhile", ReadFileBytes(m_out.File("09.jpg.exifdata.txt")));
    for (const std::string& message : actual.messages)
        EXPECT_EQ(std::string::npos, message.find("09.jpg")) << message;
}

// ---------------------------------------------------------------------------
// A run that stops: the photos loaded ahead of it show nothing.

TEST(StoppedRunWithLoaders, ShowsNothingOfThePhotosAhead)
{
    // The first photo's output is one of the inputs: the run stops there.
    TempDir dir;
    BatchSettings settings;
    settings.inputFiles.push_back(dir.Write("a.jpg", PhotoOf("A")));
    settings.inputFiles.push_back(dir.Write("a.jpg.exifdata.txt", "my notes\n"));
    for (const char* name : {"b.jpg", "c.jpg", "d.jpg"})
        settings.inputFiles.push_back(dir.Write(name, PhotoWithoutExif()));
    settings.outputFolder = dir.Path();

    ScriptedHost inRunThread, withLoaders;
    const RunTrace expected = TraceRun(settings, 1, inRunThread);
    const RunTrace actual = TraceRun(settings, 8, withLoaders);

    ExpectSameRun(expected, actual);
    EXPECT_EQ("my notes\n", ReadFileBytes(dir.File("a.jpg.exifdata.txt")));
    for (const std::string& message : actual.messages)
        EXPECT_EQ(std::string::npos, message.find("Error on input file")) << message;
}

// ---------------------------------------------------------------------------
// A single output that is not open takes no image: nothing is read.

class UnopenedOutputWithLoaders : public testing::TestWithParam<int>
{
};

TEST_P(UnopenedOutputWithLoaders, ReadsNoInput)
{
    TempDir in, out;
    BatchSettings settings;
    for (int i = 0; i < 20; ++i)
        settings.inputFiles.push_back(in.Write(wxString::Format("%02d.jpg", i), PhotoOf("Make")));
    settings.outputType = GetParam();
    settings.outputFolder = out.Path();
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "the file cannot be created" : "the chooser was cancelled");
        auto host = [&] {
            ScriptedHost scripted;
            if (chosen) {
                scripted.chosenFile = out.File("missing folder/all.out");
                scripted.chosenFolder = out.Path();
            }
            return scripted;
        };
        ScriptedHost loadsModule = host(), inRunThread = host(), withLoaders = host();
        // The process's first run of a PDF loads the documents module, whose
        // libraries are read then: no input.
        TraceRun(settings, 1, loadsModule);
        const RunTrace expected = TraceRun(settings, 1, inRunThread);
        const RunTrace actual = TraceRun(settings, 8, withLoaders);
        ExpectSameRun(expected, actual);
        EXPECT_EQ(expected.bytesRead, actual.bytesRead);
    }
}

INSTANTIATE_TEST_SUITE_P(SingleOutputs, UnopenedOutputWithLoaders,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF, OUTPUT_SINGLE_CSV),
                         SingleOutputName);

}  // namespace
