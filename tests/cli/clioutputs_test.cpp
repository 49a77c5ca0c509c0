// The outputs of vantrell-cli: standard output as its own format, and the
// three file outputs byte for byte as the GUI's engine writes them.
#include "batchfixtures.h"
#include "clirunner.h"
#include "logcapture.h"
#include "samples.h"
#include "scriptedhost.h"
#include "tempdir.h"

#include <batchrun.h>
#include <programversion.h>

#include <wx/filefn.h>

#include <gtest/gtest.h>

namespace {

/// Inputs in the order both front ends process them: names with a space and
/// a non-ASCII letter, and one photo without Exif data in the middle.
std::vector<wxString> WriteInputs(const TempDir& dir)
{
    wxMkdir(dir.File("in"));
    return {dir.Write("in/a photo.jpg", PhotoOf("Canon")), dir.Write("in/b.jpg", PhotoWithoutExif()),
            dir.Write(wxString::FromUTF8("in/c\xC3\xA9.mpo"), PhotoOf("Nikon", "D3"))};
}

std::vector<wxString> CliArgs(std::vector<wxString> options, const std::vector<wxString>& inputs)
{
    options.insert(options.end(), inputs.begin(), inputs.end());
    return options;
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
    EXPECT_EQ(Lines(result.err), (std::vector<std::string>{
        "EXIF PARSE ERROR - No EXIF header found in JPEG file.",
        "Error on input file: " + inputs[1].utf8_string(),
        "Extracted EXIF from 2 out of 3 files."}));
    EXPECT_EQ(result.status, 1);
}

TEST(CliOutputs, SeparateFilesAreTheEnginesWithTheirDates)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const timespec old{1'000'000'000, 123'456'789};
    for (const wxString& input : inputs)
        ASSERT_TRUE(SetFileTimes(input, old, old));
    wxMkdir(dir.File("cli"));
    wxMkdir(dir.File("engine"));

    const CliResult result = RunCli(CliArgs({"--separate", dir.File("cli"), "--keep-date"}, inputs));
    RunEngine(OUTPUT_SEPARATE_TEXT, inputs, dir.File("engine"), true);

    const std::vector<wxString> names = FileNamesIn(dir.File("engine"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(FileNamesIn(dir.File("cli")), names);
    for (const wxString& name : names) {
        SCOPED_TRACE(name.utf8_string());
        EXPECT_EQ(ReadFileBytes(dir.File("cli/" + name)), ReadFileBytes(dir.File("engine/" + name)));
        const timespec written = StatOf(dir.File("cli/" + name)).st_mtim;
        EXPECT_EQ(std::make_pair(written.tv_sec, written.tv_nsec), std::make_pair(old.tv_sec, old.tv_nsec));
    }
    EXPECT_EQ(result.status, 1);
}

TEST(CliOutputs, TextFileIsTheEngines)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const CliResult result = RunCli(CliArgs({"--text", dir.File("cli.txt")}, inputs));
    RunEngine(OUTPUT_SINGLE_TEXT, inputs, dir.File("engine.txt"));
    EXPECT_EQ(ReadFileBytes(dir.File("cli.txt")), ReadFileBytes(dir.File("engine.txt")));
    EXPECT_FALSE(ReadFileBytes(dir.File("cli.txt")).empty());
    EXPECT_EQ(result.out, "");
}

TEST(CliOutputs, CsvFileIsTheEnginesAndStandardOutputTheSameWithoutMark)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    const CliResult file = RunCli(CliArgs({"--csv", dir.File("cli.csv")}, inputs));
    const CliResult stream = RunCli(CliArgs({"--csv", "-"}, inputs));
    RunEngine(OUTPUT_SINGLE_CSV, inputs, dir.File("engine.csv"));

    const std::string engine = ReadFileBytes(dir.File("engine.csv"));
    ASSERT_EQ(engine.rfind(kBom + "Path,", 0), 0u);
    EXPECT_EQ(ReadFileBytes(dir.File("cli.csv")), engine);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(stream.out, engine.substr(kBom.size()));
    for (const CliResult& result : {file, stream}) {
        EXPECT_EQ(Lines(result.err).back(), "Extracted EXIF from 2 out of 3 files.");
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_FALSE(wxFileExists("-"));
}

TEST(CliOutputs, PdfReportIsTheEnginesApartFromDateAndId)
{
    TempDir dir;
    const std::vector<wxString> inputs = WriteInputs(dir);
    RunCli(CliArgs({"--pdf", dir.File("cli.pdf")}, inputs));
    RunEngine(OUTPUT_SINGLE_PDF, inputs, dir.File("engine.pdf"));
    const std::string cli = ReadFileBytes(dir.File("cli.pdf"));
    ASSERT_EQ(cli.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(WithoutDateAndId(cli), WithoutDateAndId(ReadFileBytes(dir.File("engine.pdf"))));
}

TEST(CliOutputs, EverySamplePhotoGivesTheEnginesTextFileAndSpreadsheet)
{
    REQUIRE_SAMPLES();
    const wxArrayString samples = SampleFiles();
    const std::vector<wxString> inputs(samples.begin(), samples.end());
    for (const auto& [option, type] : {std::pair{"--text", OUTPUT_SINGLE_TEXT},
                                       std::pair{"--csv", OUTPUT_SINGLE_CSV}}) {
        SCOPED_TRACE(option);
        TempDir dir;
        const CliResult result = RunCli(CliArgs({option, dir.File("cli.out")}, inputs));
        const BatchResult engine = RunEngine(type, inputs, dir.File("engine.out"));
        EXPECT_EQ(ReadFileBytes(dir.File("cli.out")), ReadFileBytes(dir.File("engine.out")));
        EXPECT_EQ(Lines(result.err).back(),
                  wxString::Format("Extracted EXIF from %i out of %i files.", engine.extracted,
                                   engine.total).utf8_string());
    }
}

}  // namespace
