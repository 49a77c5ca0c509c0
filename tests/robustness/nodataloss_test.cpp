// Nothing the user had is lost, and nothing lost is reported as written:
// inputs are never written, an existing output is replaced only after the
// answer, a write that fails is reported and not counted (a full file
// system), and a cancelled run leaves complete outputs. (A link to a failing
// device at an output's name is refused before writing: oddoutputs_test.)
#include "smalldisk.h"

#include "batchrun/batchrun.h"
#include <batchfixtures.h>
#include <logcapture.h>
#include <pdftools.h>
#include <scriptedhost.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* TypeName(int outputType)
{
    switch (outputType) {
    case OUTPUT_SEPARATE_TEXT:
        return "Separate";
    case OUTPUT_SINGLE_TEXT:
        return "SingleText";
    case OUTPUT_SINGLE_CSV:
        return "Csv";
    case OUTPUT_SINGLE_XLSX:
        return "Workbook";
    default:
        return "Pdf";
    }
}

std::string OutputError(const wxString& path)
{
    return "Error on output file: " + path.utf8_string() + "\n";
}

size_t CountOf(const std::vector<wxString>& messages, const wxString& message)
{
    return std::count(messages.begin(), messages.end(), message);
}

/// What must not change about an input: its bytes, its inode and its times.
struct FileState
{
    std::string bytes;
    ino_t inode;
    timespec modified;

    bool operator==(const FileState& other) const
    {
        return bytes == other.bytes && inode == other.inode &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileState StateOf(const wxString& path)
{
    const struct stat info = StatOf(path);
    return {ReadFileBytes(path), info.st_ino, info.st_mtim};
}

/// Records what an existing file held at the moment the question about it was asked.
class WatchingHost : public ScriptedHost
{
public:
    std::map<wxString, std::string> bytesWhenAsked;

    OverwriteAnswer AskOverwrite(const wxString& path) override
    {
        bytesWhenAsked[path] = ReadFileBytes(path);
        return ScriptedHost::AskOverwrite(path);
    }

    bool ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path) override
    {
        const bool chosen = ScriptedHost::ChooseOutputFile(folder, wildcard, path);
        if (chosen)
            bytesWhenAsked[path] = ReadFileBytes(path);
        return chosen;
    }
};

class EveryOutputType : public testing::TestWithParam<int>
{
};

// Inputs and outputs share one folder, earlier outputs exist and are
// overwritten for all, the keep-date option is on; then the single output is
// chosen as a hard link to an input. No input changes in any way.
TEST_P(EveryOutputType, InputsAreNeverWritten)
{
    LogCapture log;
    TempDir dir;
    const wxArrayString inputs =
        Paths({dir.Write("a.jpg", PhotoOf("Alpha")), dir.Write("b.jpg", PhotoWithoutExif()),
               dir.Write("c.jpg", PhotoOf("Gamma"))});
    dir.Write("a.jpg.exifdata.txt", "an earlier output");
    std::vector<FileState> before;
    for (const wxString& input : inputs)
        before.push_back(StateOf(input));
    ASSERT_EQ(0, link(inputs[2].fn_str(), dir.File("linked.out").fn_str()));

    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputFolder = dir.Path();
    settings.outputType = GetParam();
    settings.keepDate = true;
    for (const wxString& chosen : {dir.File("all.out"), dir.File("linked.out")}) {
        ScriptedHost host;
        host.answers = {kYesToAll};
        host.chosenFile = chosen;
        host.chosenFolder = dir.Path();
        BatchRun(settings, host).Execute();
    }

    for (size_t i = 0; i < inputs.size(); ++i)
        EXPECT_TRUE(before[i] == StateOf(inputs[i])) << inputs[i];
}

// The existing file is intact while the question is asked; after it only a
// "yes" replaces it.
TEST_P(EveryOutputType, ExistingOutputIsReplacedOnlyAfterTheAnswer)
{
    LogCapture log;
    TempDir in, out;
    const wxArrayString inputs =
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoOf("Beta")),
               in.Write("c.jpg", PhotoOf("Gamma"))});
    std::map<wxString, std::string> old;
    for (const wxString name :
         {"a.jpg.exifdata.txt", "b.jpg.exifdata.txt", "c.jpg.exifdata.txt", "all.out"})
        old[out.File(name)] = "old " + name.utf8_string();
    for (const auto& [path, bytes] : old)
        WriteFileBytes(path, bytes);
    const FileState keptBefore = StateOf(out.File("b.jpg.exifdata.txt"));

    BatchSettings settings;
    settings.inputFiles = inputs;
    settings.outputFolder = out.Path();
    settings.outputType = GetParam();
    WatchingHost host;
    host.answers = {kYes, kNo, kKeepAll};
    host.chosenFile = out.File("all.out");
    host.chosenFolder = out.Path();

    BatchRun(settings, host).Execute();

    ASSERT_FALSE(host.bytesWhenAsked.empty());
    for (const auto& [path, bytes] : host.bytesWhenAsked)
        EXPECT_EQ(old[path], bytes) << path;
    if (GetParam() == OUTPUT_SEPARATE_TEXT) {
        EXPECT_EQ(SeparateFileBytes(inputs[0]), ReadFileBytes(out.File("a.jpg.exifdata.txt")));
        EXPECT_TRUE(keptBefore == StateOf(out.File("b.jpg.exifdata.txt")));
        EXPECT_EQ(old[out.File("c.jpg.exifdata.txt")],
                  ReadFileBytes(out.File("c.jpg.exifdata.txt")));
        EXPECT_EQ(SeparateFileBytes(inputs[2]), ReadFileBytes(out.File("c.jpg.exifdata(1).txt")));
    }
}

// A single output that reaches a full file system is cut short: it is
// reported once, no image counts and nothing of it is left. Per-image files
// that do not fit are reported each and leave no file; the ones that fit are
// complete and counted.
TEST_P(EveryOutputType, FullFileSystemIsReportedAndNotCounted)
{
    LogCapture log;
    TempDir in, out;
    SmallDisk disk(out.Path(), 16);
    if (!disk.IsOk())
        GTEST_SKIP() << "no small file system to fill on this machine (" << disk.Error() << ")";
    BatchSettings settings;
    // A spreadsheet row is a fifth of a summary.
    // A workbook's rows are compressed to a tenth of that.
    const int count = GetParam() == OUTPUT_SINGLE_CSV    ? 120
                      : GetParam() == OUTPUT_SINGLE_XLSX ? 1200
                                                         : 24;
    settings.inputFiles = NumberedPhotos(in, count);
    settings.outputFolder = out.Path();
    settings.outputType = GetParam();
    ScriptedHost host;
    host.chosenFile = out.File("all.out");
    host.chosenFolder = out.Path();

    const BatchResult result = BatchRun(settings, host).Execute();

    const std::vector<wxString> errors = log.Errors();
    if (GetParam() != OUTPUT_SEPARATE_TEXT) {
        EXPECT_EQ(0, result.extracted);
        EXPECT_EQ(1u, CountOf(errors, OutputError(out.File("all.out"))));
        // The system's reason comes first.
        const auto outputError =
            std::find(errors.begin(), errors.end(), OutputError(out.File("all.out")));
        ASSERT_NE(errors.begin(), outputError);
        EXPECT_NE(wxString::npos, (outputError - 1)->find("(error 28: No space left on device)"))
            << *(outputError - 1);
        EXPECT_EQ(wxString::Format("Extracted EXIF from 0 out of %d files.\n", count),
                  log.Records().back().message);
        // Neither a part of the output nor its temporary file.
        EXPECT_EQ(std::vector<wxString>{}, FileNamesIn(out.Path()));
        return;
    }
    int complete = 0;
    for (const wxString& input : settings.inputFiles) {
        const wxString output = out.File(wxFileName(input).GetFullName() + ".exifdata.txt");
        if (ReadFileBytes(output) == SeparateFileBytes(input)) {
            ++complete;
            continue;
        }
        EXPECT_EQ(1u, CountOf(errors, OutputError(output))) << output;
        // An empty file would pass for a written one in a later run.
        EXPECT_FALSE(wxFileName::Exists(output, wxFILE_EXISTS_ANY)) << output;
    }
    EXPECT_EQ(static_cast<size_t>(complete), FileNamesIn(out.Path()).size());
    EXPECT_EQ(complete, result.extracted);
    EXPECT_GT(complete, 0);
    EXPECT_LT(complete, count);
}

/// TMPDIR set for the length of a test.
class TemporaryFilesIn
{
public:
    explicit TemporaryFilesIn(const wxString& folder) : m_had(wxGetEnv("TMPDIR", &m_old))
    {
        wxSetEnv("TMPDIR", folder);
    }
    ~TemporaryFilesIn()
    {
        if (m_had)
            wxSetEnv("TMPDIR", m_old);
        else
            wxUnsetEnv("TMPDIR");
    }

private:
    wxString m_old;
    bool m_had;
};

// The workbook keeps its rows in temporary files until it is complete, and
// copies them into the sheet's part when it closes: a temporary folder too
// small for either, or missing, is named with the system's reason, nothing is
// counted, and nothing is left in it or in the output folder.
TEST(WorkbookTemporaryFiles, FolderTooSmallOrMissingIsNamedAndLeftEmpty)
{
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 200);
    settings.outputFolder = out.Path();
    settings.outputType = OUTPUT_SINGLE_XLSX;
    const auto runWithTemporaryFilesIn = [&](const wxString& folder) {
        const TemporaryFilesIn scoped(folder);
        ScriptedHost host;
        host.chosenFile = out.File("photos.xlsx");
        host.chosenFolder = out.Path();
        return BatchRun(settings, host).Execute().extracted;
    };
    const auto expectReported = [&](const LogCapture& log, const wxString& reason) {
        const std::vector<wxString> errors = log.Errors();
        ASSERT_EQ(2u, errors.size());
        EXPECT_EQ(0u, errors[0].find(reason)) << errors[0];
        EXPECT_EQ(OutputError(out.File("photos.xlsx")), errors[1]);
        EXPECT_EQ(std::vector<wxString>{}, FileNamesIn(out.Path()));
    };
    {
        TempDir temporary;
        LogCapture log;
        const wxString missing = temporary.File("missing");
        EXPECT_EQ(0, runWithTemporaryFilesIn(missing));
        expectReported(log, "Cannot create a temporary folder in '" + missing + "'");
    }
    bool written = false;
    for (unsigned kib = 16; !written && kib < 4096; kib += 32) {
        SCOPED_TRACE(kib);
        TempDir temporary;
        SmallDisk disk(temporary.Path(), kib);
        if (!disk.IsOk())
            GTEST_SKIP() << "no small file system to fill on this machine (" << disk.Error() << ")";
        LogCapture log;
        written = runWithTemporaryFilesIn(temporary.Path()) == 200;
        if (!written)
            expectReported(log, "Cannot write the workbook's temporary files in '" +
                                    temporary.Path() + "/vantrell-workbook-");
        EXPECT_EQ(std::vector<wxString>{}, FileNamesIn(temporary.Path()));
    }
    EXPECT_TRUE(written);
}

// A read-only file system is no matter of permission: the refusal says what
// the system said, once for the whole output, and nothing counts.
TEST_P(EveryOutputType, ReadOnlyFileSystemIsReportedInTheSystemsWords)
{
    LogCapture log;
    TempDir in, out;
    SmallDisk disk(out.Path(), 16, SmallDisk::Access::ReadOnly);
    if (!disk.IsOk())
        GTEST_SKIP() << "no read-only file system to mount on this machine (" << disk.Error()
                     << ")";
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 3);
    settings.outputFolder = out.Path();
    settings.outputType = GetParam();
    ScriptedHost host;
    host.chosenFile = out.File("all.out");
    host.chosenFolder = out.Path();
    host.chooserAsks = false;  // the command line's: the run checks the file

    EXPECT_EQ(0, BatchRun(settings, host).Execute().extracted);

    const wxString refused =
        GetParam() == OUTPUT_SEPARATE_TEXT ? out.Path() + "/" : out.File("all.out");
    const wxString reason = wxString::Format("(%s)", strerror(EROFS));
    EXPECT_EQ(std::vector<wxString>{"Error - cannot write in this folder " + reason + ":\n" +
                                    refused + "\n"},
              log.Errors());
    EXPECT_EQ(wxString("Extracted EXIF from 0 out of 3 files.\n"), log.Records().back().message);
}

// Killed part-way (a crash, SIGKILL, a second Ctrl-C): every output's name
// holds its older file or a complete new one, never a part, and a single
// output the old file.
TEST_P(EveryOutputType, KilledRunLeavesOldOrCompleteOutputs)
{
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 24);
    settings.outputFolder = out.Path();
    settings.outputType = GetParam();
    settings.jobs = 1;
    const std::string old = "an older output\r\n";
    std::vector<wxString> outputs{out.File("all.out")};
    for (const wxString& input : settings.inputFiles)
        outputs.push_back(out.File(wxFileName(input).GetFullName() + ".exifdata.txt"));
    for (const wxString& output : outputs)
        ASSERT_TRUE(WriteFileBytes(output, old));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        wxLogNull quiet;
        ScriptedHost host;
        host.answers = {kYesToAll};
        host.chosenFile = out.File("all.out");
        host.chosenFolder = out.Path();
        host.onUpdate = [](int index) {
            if (index == 20)
                raise(SIGKILL);
        };
        BatchRun(settings, host).Execute();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(old, ReadFileBytes(outputs[0]));
    int written = 0;
    for (size_t i = 1; i < outputs.size(); ++i) {
        const std::string bytes = ReadFileBytes(outputs[i]);
        if (bytes == old)
            continue;
        EXPECT_EQ(SeparateFileBytes(settings.inputFiles[i - 1]), bytes) << outputs[i];
        ++written;
    }
    EXPECT_EQ(GetParam() == OUTPUT_SEPARATE_TEXT ? 20 : 0, written);
    EXPECT_EQ(outputs.size(), FileNamesIn(out.Path()).size());
}

class SingleOutput : public testing::TestWithParam<int>
{
};

// Whatever part of the single output the full file system refuses, even
// only the data still buffered when the file is closed, the run reports it
// and counts nothing: every disk size below what the output needs.
TEST_P(SingleOutput, EveryDiskTooSmallIsReported)
{
    TempDir in, roomy;
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 8);
    settings.outputType = GetParam();
    auto runInto = [&](const wxString& folder) {
        ScriptedHost host;
        host.chosenFile = folder + "/all.out";
        host.chosenFolder = folder;
        return BatchRun(settings, host).Execute();
    };
    {
        wxLogNull quiet;
        ASSERT_EQ(8, runInto(roomy.Path()).extracted);
    }
    const size_t needed = ReadFileBytes(roomy.File("all.out")).size();

    for (unsigned kib = 4; kib * 1024 < needed; kib += 4) {
        LogCapture log;
        TempDir out;
        SmallDisk disk(out.Path(), kib);
        if (!disk.IsOk())
            GTEST_SKIP() << "no small file system to fill on this machine (" << disk.Error() << ")";
        const BatchResult result = runInto(out.Path());
        EXPECT_EQ(0, result.extracted) << kib << " KiB for " << needed << " bytes";
        EXPECT_EQ(1u, CountOf(log.Errors(), OutputError(out.File("all.out")))) << kib << " KiB";
    }
}

class LinkedSingleOutput : public testing::TestWithParam<int>
{
};

// A single output named through a link to a file in another folder is
// replaced at that file as any output is, the link kept: killed part-way,
// the file is the old one; finished, a new file with the old one's
// permission bits, and no temporary file left in either folder.
TEST_P(LinkedSingleOutput, ReplacedAtTheLinksEndOrLeftOld)
{
    TempDir in, out, elsewhere;
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 6);
    settings.outputType = GetParam();
    settings.jobs = 1;
    const std::string old = "an older output\r\n";
    const wxString target = elsewhere.File("report.out");
    ASSERT_TRUE(WriteFileBytes(target, old));
    ASSERT_EQ(0, chmod(target.fn_str(), 0640));
    const ino_t oldInode = StatOf(target).st_ino;
    const wxString link = out.File("all.out");
    ASSERT_EQ(0, symlink(target.fn_str(), link.fn_str()));
    auto run = [&](std::optional<int> killAt) {
        ScriptedHost host;
        host.answers = {kYesToAll};
        host.chosenFile = link;
        host.chosenFolder = out.Path();
        host.chooserAsks = false;  // the command line's: the run asks about the file
        host.onUpdate = [killAt](int index) {
            if (killAt == index)
                raise(SIGKILL);
        };
        return BatchRun(settings, host).Execute().extracted;
    };

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        wxLogNull quiet;
        run(3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(old, ReadFileBytes(target));

    LogCapture log;
    EXPECT_EQ(6, run(std::nullopt));
    EXPECT_TRUE(log.Errors().empty());
    const std::string written = ReadFileBytes(target);
    if (GetParam() == OUTPUT_SINGLE_TEXT) {
        EXPECT_EQ(SingleFileBytes(settings.inputFiles), written);
    }
    EXPECT_NE(old, written);
    EXPECT_NE(oldInode, StatOf(target).st_ino);
    EXPECT_EQ(0640u, StatOf(target).st_mode & 07777);
    struct stat entry;
    ASSERT_EQ(0, lstat(link.fn_str(), &entry));
    EXPECT_TRUE(S_ISLNK(entry.st_mode));
    EXPECT_EQ(std::vector<wxString>{"report.out"}, FileNamesIn(elsewhere.Path()));
    EXPECT_EQ(std::vector<wxString>{"all.out"}, FileNamesIn(out.Path()));
}

INSTANTIATE_TEST_SUITE_P(Batch, LinkedSingleOutput,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF, OUTPUT_SINGLE_CSV,
                                         OUTPUT_SINGLE_XLSX),
                         [](const testing::TestParamInfo<int>& info) {
                             return TypeName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Batch, SingleOutput,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF),
                         [](const testing::TestParamInfo<int>& info) {
                             return TypeName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Batch, EveryOutputType,
                         testing::Values(OUTPUT_SEPARATE_TEXT, OUTPUT_SINGLE_TEXT,
                                         OUTPUT_SINGLE_PDF, OUTPUT_SINGLE_CSV, OUTPUT_SINGLE_XLSX),
                         [](const testing::TestParamInfo<int>& info) {
                             return TypeName(info.param);
                         });

// Cancelled during the third image: the report is a valid document with the
// three summaries done, one on each page. (The text
// outputs after a cancel are checked with the batch run's own tests.)
TEST(CancelledRun, PdfReportIsCompleteWithTheImagesDone)
{
    LogCapture log;
    TempDir in, out;
    BatchSettings settings;
    settings.inputFiles = NumberedPhotos(in, 6);
    settings.outputType = OUTPUT_SINGLE_PDF;
    ScriptedHost host;
    host.chosenFile = out.File("all.pdf");
    host.chosenFolder = out.Path();
    host.cancelAt = 2;

    const BatchResult result = BatchRun(settings, host).Execute();

    EXPECT_EQ(3, result.extracted);
    const wxString path = out.File("all.pdf");
    const ToolResult check = RunTool({"qpdf", "--check", path});
    EXPECT_EQ(0, check.exitCode) << check.output;
    EXPECT_EQ("3", PdfInfoField(path, "Pages"));
    const std::string text = WithoutWhiteSpace(RunTool({"pdftotext", path, "-"}).output);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i < 3, text.find("Make" + std::to_string(i)) != std::string::npos) << i;
}

}  // namespace
