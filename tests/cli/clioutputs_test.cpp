// The outputs of vantrell-cli: standard output as its own format, and every
// output that writes files byte for byte as the GUI's engine writes it.
#include "batchfixtures.h"
#include "clioutputcases.h"
#include "clirunner.h"
#include "logcapture.h"
#include "outsidetools.h"
#include "samples.h"
#include "scriptedhost.h"
#include "tempdir.h"

#include "batchrun/batchrun.h"
#include <programversion.h>

#include <wx/filefn.h>

#include <gtest/gtest.h>

namespace {

/// Inputs in the order both front ends process them: names with a space and
/// a non-ASCII letter, and one photo without Exif data in the middle.
std::vector<wxString> WriteInputs(const TempDir& dir)
{
    wxMkdir(dir.File("in"));
    return {dir.Write("in/a photo.jpg", PhotoOf("Canon")),
            dir.Write("in/b.jpg", PhotoWithoutExif()),
            dir.Write(wxString::FromUTF8("in/c\xC3\xA9.mpo"), PhotoOf("Nikon", "D3"))};
}

/// Runs the engine as the GUI does, with the same inputs and creator.
BatchResult RunEngine(int outputType, const std::vector<wxString>& inputs, const wxString& output,
                      bool keepDate = false)
{
    BatchSettings settings;
    for (const wxString& input : inputs)
        settings.inputFiles.Add(input);
    settings.outputType = outputType;
    settings.keepDate = keepDate;
    settings.creator = kProgramNameVersion;
    ScriptedHost host;
    LogCapture quiet;  // the engine's messages are the command line's concern here
    if (outputType == OUTPUT_SEPARATE_TEXT)
        settings.outputFolder = output;
    else
        host.chosenFile = output;
    return BatchRun(settings, host).Execute();
}

TEST(CliOutputs, StandardOutputHoldsRuleBlockAndEmptyLinePerLoadedPhoto)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const CliResult result = RunCli(inputs);

    // Plain line feeds, no byte order mark, no form feeds.
    std::string expected;
    for (const wxString& input : {inputs[0], inputs[2]})
        expected += std::string(80, '=') + "\n" + SummaryOf(input).utf8_string() + "\n";
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.out.find_first_of("\r\f"), std::string::npos);
    EXPECT_EQ(Lines(result.err),
              (std::vector<std::string>{"EXIF PARSE ERROR - No EXIF header found in JPEG file.",
                                        "Error on input file: " + inputs[1].utf8_string(),
                                        "Extracted EXIF from 2 out of 3 files."}));
    EXPECT_EQ(result.status, 1);
}

// A photo's text with terminal controls: on a terminal they show escaped as
// in messages, tabs and line feeds kept; to a file the bytes stay as stored.
TEST(CliOutputs, PhotoTextDrivesNoTerminalButReachesFilesUnchanged)
{
    TempDir dir;
    const std::string make = "X\x1b]0;pwned\x07\x1b[2J\r\x7f\xc2\x9b";
    const wxString photo = dir.Write("a.jpg", PhotoOf(make, "Model\tX"));

    const CliResult piped = RunCli({photo});
    EXPECT_EQ(piped.out, std::string(80, '=') + "\n" + SummaryOf(photo).utf8_string() + "\n");
    EXPECT_NE(piped.out.find(make), std::string::npos);

    const CliResult shown = RunCliOnTerminal({photo}, {}, true);
    EXPECT_NE(shown.err.find("X\\033]0;pwned\\007\\033[2J\\015\\177\\302\\233\r\n"),
              std::string::npos)
        << shown.err;
    EXPECT_NE(shown.err.find("Model\tX\r\n"), std::string::npos) << shown.err;
    EXPECT_EQ(shown.err.find_first_of("\x1b\x07\x7f"), std::string::npos) << shown.err;
    // Every line of the block still on a line of its own.
    EXPECT_EQ(Lines(piped.out + piped.err).size(), Lines(shown.err).size());
    EXPECT_EQ(shown.status, 0);
}

enum class Inputs
{
    Built,
    Samples
};

class CliEqualsEngine : public testing::TestWithParam<std::tuple<CliOutput, Inputs>>
{
};

// The same inputs through vantrell-cli and through the engine as the GUI
// runs it: the same files, byte for byte (a PDF apart from its date and ID),
// and the same count.
TEST_P(CliEqualsEngine, SameFilesAndCount)
{
    const auto& [output, which] = GetParam();
    if (which == Inputs::Samples)
        REQUIRE_SAMPLES();
    TempDir dir;
    std::vector<wxString> inputs;
    if (which == Inputs::Samples) {
        const wxArrayString samples = SampleFiles();
        inputs.assign(samples.begin(), samples.end());
    } else {
        inputs = WriteInputs(dir);
    }
    wxMkdir(dir.File("cli"));
    wxMkdir(dir.File("engine"));
    const wxString cliTarget = TargetIn(output, dir.File("cli"));
    const wxString engineTarget = TargetIn(output, dir.File("engine"));
    PrepareTarget(output, cliTarget);
    PrepareTarget(output, engineTarget);

    const CliResult result = RunCli(CliArgs(output, cliTarget, inputs));
    const BatchResult engine = RunEngine(output.outputType, inputs, engineTarget);

    const auto written = WrittenFiles(output, engineTarget);
    ASSERT_FALSE(written.empty());
    EXPECT_FALSE(written.front().second.empty());
    EXPECT_EQ(WrittenFiles(output, cliTarget), written);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Lines(result.err).back(), wxString::Format("Extracted EXIF from %i out of %i files.",
                                                         engine.extracted, engine.total)
                                            .utf8_string());
    EXPECT_EQ(result.status, 1) << "a photo in the inputs has no Exif data";
}

INSTANTIATE_TEST_SUITE_P(EveryFileOutput, CliEqualsEngine,
                         testing::Combine(testing::ValuesIn(kFileOutputs),
                                          testing::Values(Inputs::Built, Inputs::Samples)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Inputs::Samples ? "Samples"
                                                                                : "Built");
                         });

// --keep-date: the engine's files, each with its photo's modification time.
TEST(CliOutputs, SeparateFilesAreTheEnginesWithTheirDates)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const timespec old{1'000'000'000, 123'456'789};
    for (const wxString& input : inputs)
        ASSERT_TRUE(SetFileTimes(input, old, old));
    wxMkdir(dir.File("cli"));
    wxMkdir(dir.File("engine"));

    std::vector<wxString> args = {"--separate", dir.File("cli"), "--keep-date"};
    args.insert(args.end(), inputs.begin(), inputs.end());
    const CliResult result = RunCli(args);
    RunEngine(OUTPUT_SEPARATE_TEXT, inputs, dir.File("engine"), true);

    const std::vector<wxString> names = FileNamesIn(dir.File("engine"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(FileNamesIn(dir.File("cli")), names);
    for (const wxString& name : names) {
        SCOPED_TRACE(name.utf8_string());
        EXPECT_EQ(ReadFileBytes(dir.File("cli/" + name)),
                  ReadFileBytes(dir.File("engine/" + name)));
        const timespec written = StatOf(dir.File("cli/" + name)).st_mtim;
        EXPECT_EQ(std::make_pair(written.tv_sec, written.tv_nsec),
                  std::make_pair(old.tv_sec, old.tv_nsec));
    }
    EXPECT_EQ(result.status, 1);
}

TEST(CliOutputs, CsvOnStandardOutputIsTheEnginesFileWithoutMark)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const CliResult stream = RunCli(CliArgs(kCsvOnStandardOutput, "-", inputs));
    RunEngine(OUTPUT_SINGLE_CSV, inputs, dir.File("engine.csv"));

    const std::string engine = ReadFileBytes(dir.File("engine.csv"));
    ASSERT_EQ(engine.rfind(kBom + "Path,", 0), 0u);
    EXPECT_EQ(stream.out, engine.substr(kBom.size()));
    EXPECT_EQ(Lines(stream.err).back(), "Extracted EXIF from 2 out of 3 files.");
    EXPECT_EQ(stream.status, 1);
    EXPECT_FALSE(wxFileExists("-"));
}

// Debian's reproducible-builds convention: with SOURCE_DATE_EPOCH set, the
// same photos give the same report and workbook, byte for byte, dated then.
TEST(CliOutputs, DocumentsAreDatedBySourceDateEpoch)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const auto written = [&](const char* option, const wxString& path, const std::string& epoch) {
        std::vector<wxString> args = {"-q", "--overwrite=yes", option, path};
        args.insert(args.end(), inputs.begin(), inputs.end());
        RunCli(args, {}, {}, {"SOURCE_DATE_EPOCH=" + epoch});
        return ReadFileBytes(path);
    };
    const wxString report = dir.File("report.pdf"), workbook = dir.File("photos.xlsx");
    for (const auto& [option, path] : {std::pair{"--pdf", report}, std::pair{"--xlsx", workbook}}) {
        SCOPED_TRACE(option);
        const std::string first = written(option, path, "1800000000");
        const std::string later = written(option, path, "1700000000");
        ASSERT_FALSE(later.empty());
        EXPECT_FALSE(first == later);
        EXPECT_TRUE(later == written(option, path, "1700000000"));
    }
    // 1700000000 is 2023-11-14 22:13:20 UTC.
    EXPECT_NE(std::string::npos, ReadFileBytes(report).find("/CreationDate (D:20231114221320Z"));
    const ToolResult properties =
        RunTool({"/usr/bin/python3", "-I", "-c",
                 "import sys, zipfile; "
                 "print(zipfile.ZipFile(sys.argv[1]).read('docProps/core.xml').decode())",
                 workbook});
    EXPECT_NE(std::string::npos, properties.output.find(">2023-11-14T22:13:20Z<"))
        << properties.output;
}

}  // namespace
