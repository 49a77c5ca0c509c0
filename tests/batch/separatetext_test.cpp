// One text file per image: names, bytes, the overwrite decisions of a run,
// outputs that collide within the run (by name or as one file), and the kept
// modification time.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include "batchrun/outputpathguard.h"
#include "separatetextoutput.h"
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SeparateRun
{
    TempDir in;
    TempDir out;
    ScriptedHost host;
    BatchSettings settings;

    SeparateRun() { settings.outputFolder = out.Path(); }

    BatchResult Run()
    {
        BatchRun run(settings, host);
        return run.Execute();
    }
};

TEST(SeparateTextFiles, NamesBytesErrorsAndFinalCount)
{
    LogCapture log;
    SeparateRun run;
    const wxString a = run.in.Write("a.jpg", PhotoOf("Alpha"));
    const wxString b = run.in.Write("b c.JPG", PhotoOf("Beta"));
    const wxString bad = run.in.Write("empty.jpg", PhotoWithoutExif());
    run.settings.inputFiles = Paths({a, b, bad});
    size_t recordsAtShow = 0;
    run.host.onShowMessages = [&] { recordsAtShow = log.Records().size(); };

    const BatchResult result = run.Run();

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ(3, result.total);
    EXPECT_EQ((std::vector<wxString>{"a.jpg.exifdata.txt", "b_c.JPG.exifdata.txt"}),
              FileNamesIn(run.out.Path()));
    EXPECT_EQ(SeparateFileBytes(a), ReadFileBytes(run.out.File("a.jpg.exifdata.txt")));
    EXPECT_EQ(SeparateFileBytes(b), ReadFileBytes(run.out.File("b_c.JPG.exifdata.txt")));
    EXPECT_NE(SummaryOf(a), SummaryOf(b));

    // The loader's reason first, then the run's own line; nothing else.
    const std::vector<wxString> errors = log.Errors();
    ASSERT_EQ(2u, errors.size());
    EXPECT_EQ("Error on input file: " + bad + "\n", errors[1]);

    EXPECT_EQ((std::vector<std::string>{"ShowProgress 3", "OutputOpened", "Update 0", "Update 1",
                                        "Update 2", "HideProgress", "ShowGatheredMessages"}),
              run.host.calls);
    // The count comes after the gathered messages were shown.
    ASSERT_EQ(recordsAtShow + 1, log.Records().size());
    EXPECT_EQ(wxLOG_Message, log.Records().back().level);
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", log.Records().back().message);
}

enum class Expect
{
    Replaced,
    Untouched,
    Numbered1,
    Numbered2
};

struct OverwriteCase
{
    const char* what;
    std::vector<OverwriteAnswer> answers;
    int questions;
    Expect p1, p2, p3;
    int extracted;
};

class OverwriteAnswers : public testing::TestWithParam<OverwriteCase>
{
};

// p1..p3 have old outputs; p2 also has an old numbered version; p4 has none.
TEST_P(OverwriteAnswers, DecideEachExistingOutput)
{
    const OverwriteCase& c = GetParam();
    LogCapture log;
    SeparateRun run;
    for (const char* name : {"p1", "p2", "p3", "p4"})
        run.settings.inputFiles.push_back(run.in.Write(wxString(name) + ".jpg", PhotoOf(name)));
    for (const char* name : {"p1", "p2", "p3"})
        run.out.Write(wxString(name) + ".jpg.exifdata.txt", std::string("old ") + name);
    run.out.Write("p2.jpg.exifdata(1).txt", "older p2");
    run.host.answers.assign(c.answers.begin(), c.answers.end());

    const BatchResult result = run.Run();

    EXPECT_EQ(c.extracted, result.extracted);
    EXPECT_EQ(c.questions, run.host.Questions());
    EXPECT_TRUE(run.host.answers.empty()) << "fewer questions than answers";
    const Expect expected[] = {c.p1, c.p2, c.p3};
    for (int i = 0; i < 3; ++i) {
        const wxString name = wxString::Format("p%d", i + 1);
        const std::string fresh = SeparateFileBytes(run.settings.inputFiles[i]);
        const std::string plain = ReadFileBytes(run.out.File(name + ".jpg.exifdata.txt"));
        const std::string first = ReadFileBytes(run.out.File(name + ".jpg.exifdata(1).txt"));
        const std::string second = ReadFileBytes(run.out.File(name + ".jpg.exifdata(2).txt"));
        const std::string old = "old " + name.utf8_string();
        const std::string oldFirst = i == 1 ? "older p2" : "";
        switch (expected[i]) {
        case Expect::Replaced:
            EXPECT_EQ(fresh, plain) << name;
            EXPECT_EQ(oldFirst, first) << name;
            break;
        case Expect::Untouched:
            EXPECT_EQ(old, plain) << name;
            EXPECT_EQ(oldFirst, first) << name;
            EXPECT_EQ("", second) << name;
            break;
        case Expect::Numbered1:
            EXPECT_EQ(old, plain) << name;
            EXPECT_EQ(fresh, first) << name;
            break;
        case Expect::Numbered2:
            EXPECT_EQ(old, plain) << name;
            EXPECT_EQ(oldFirst, first) << name;
            EXPECT_EQ(fresh, second) << name;
            break;
        }
    }
    // An output that did not exist is written under its plain name, unasked.
    EXPECT_EQ(SeparateFileBytes(run.settings.inputFiles[3]),
              ReadFileBytes(run.out.File("p4.jpg.exifdata.txt")));

    EXPECT_EQ("Ask " + run.out.File("p1.jpg.exifdata.txt").utf8_string(),
              run.host.calls[run.host.IndexOf("Ask ")]);
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Batch, OverwriteAnswers,
                         testing::Values(OverwriteCase{"Yes each time",
                                                       {kYes, kYes, kYes},
                                                       3,
                                                       Expect::Replaced,
                                                       Expect::Replaced,
                                                       Expect::Replaced,
                                                       4},
                                         OverwriteCase{"YES TO ALL at the first",
                                                       {kYesToAll},
                                                       1,
                                                       Expect::Replaced,
                                                       Expect::Replaced,
                                                       Expect::Replaced,
                                                       4},
                                         OverwriteCase{"No each time",
                                                       {kNo, kNo, kNo},
                                                       3,
                                                       Expect::Untouched,
                                                       Expect::Untouched,
                                                       Expect::Untouched,
                                                       1},
                                         OverwriteCase{"KEEP ALL at the first",
                                                       {kKeepAll},
                                                       1,
                                                       Expect::Numbered1,
                                                       Expect::Numbered2,
                                                       Expect::Numbered1,
                                                       4},
                                         OverwriteCase{"Yes, No, then KEEP ALL",
                                                       {kYes, kNo, kKeepAll},
                                                       3,
                                                       Expect::Replaced,
                                                       Expect::Untouched,
                                                       Expect::Numbered1,
                                                       3},
                                         OverwriteCase{"No, then YES TO ALL",
                                                       {kNo, kYesToAll},
                                                       2,
                                                       Expect::Untouched,
                                                       Expect::Replaced,
                                                       Expect::Replaced,
                                                       3}),
                         [](const testing::TestParamInfo<OverwriteCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

struct CollisionCase
{
    const char* what;
    const char* first;    ///< relative path of the first input
    const char* second;   ///< relative path of the second input
    const char* cleaned;  ///< the name both clean to
    bool existedBefore;   ///< an old output of that name exists, answered YES TO ALL
};

class SameRunCollision : public testing::TestWithParam<CollisionCase>
{
};

// A later image never replaces what this run has just written, even after
// YES TO ALL: it goes to the next numbered version without a question.
TEST_P(SameRunCollision, LaterImageGoesToNumberedVersion)
{
    const CollisionCase& c = GetParam();
    LogCapture log;
    SeparateRun run;
    wxFileName::Mkdir(run.in.File("one"));
    wxFileName::Mkdir(run.in.File("two"));
    const wxString first = run.in.Write(wxString::FromUTF8(c.first), PhotoOf("First"));
    const wxString second = run.in.Write(wxString::FromUTF8(c.second), PhotoOf("Second"));
    run.settings.inputFiles = Paths({first, second});
    const wxString plain = run.out.File(c.cleaned);
    wxFileName numbered(plain);
    numbered.SetName(numbered.GetName() + "(1)");
    if (c.existedBefore) {
        WriteFileBytes(plain, "old");
        run.host.answers = {kYesToAll};
    }

    const BatchResult result = run.Run();

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ(c.existedBefore ? 1 : 0, run.host.Questions());
    EXPECT_EQ(SeparateFileBytes(first), ReadFileBytes(plain));
    EXPECT_EQ(SeparateFileBytes(second), ReadFileBytes(numbered.GetFullPath()));
    EXPECT_EQ(2u, FileNamesIn(run.out.Path()).size());
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Batch, SameRunCollision,
    testing::Values(
        CollisionCase{"SpaceAndUnderscore", "a b.jpg", "a_b.jpg", "a_b.jpg.exifdata.txt", false},
        CollisionCase{"CyrillicNames", "one/Фото 1.jpg", "two/Снимок 1.jpg", "1.jpg.exifdata.txt",
                      false},
        CollisionCase{"AfterYesToAll", "a b.jpg", "a_b.jpg", "a_b.jpg.exifdata.txt", true}),
    [](const testing::TestParamInfo<CollisionCase>& info) { return info.param.what; });

struct RerunCase
{
    const char* what;
    std::vector<OverwriteAnswer> answers;  ///< each re-run's answers
    int questions;                         ///< asked in each re-run
    int extracted;                         ///< in each re-run
    std::vector<size_t> files;             ///< in the output folder after each re-run
};

class RerunOfSameNames : public testing::TestWithParam<RerunCase>
{
};

// Photos of one name in three folders get the plain name and the first
// numbered ones. A re-run that replaces its outputs writes the same names
// again, however often it runs; one that keeps them adds versions; one that
// declines leaves them as they were.
TEST_P(RerunOfSameNames, NumberedNamesAreThoseOfTheFirstRun)
{
    const RerunCase& c = GetParam();
    LogCapture log;
    SeparateRun run;
    for (const char* folder : {"one", "two", "three"}) {
        ASSERT_TRUE(wxFileName::Mkdir(run.in.File(folder)));
        run.settings.inputFiles.push_back(
            run.in.Write(wxString(folder) + "/Canon.jpg", PhotoOf(folder)));
    }
    ASSERT_EQ(3, run.Run().extracted);
    const std::vector<wxString> firstNames = {
        "Canon.jpg.exifdata(1).txt", "Canon.jpg.exifdata(2).txt", "Canon.jpg.exifdata.txt"};
    ASSERT_EQ(firstNames, FileNamesIn(run.out.Path()));
    const std::multiset<std::string> firstContents = FileContentsIn(run.out.Path());
    for (const wxString& input : run.settings.inputFiles)
        WriteFileBytes(input, PhotoOf("Again " + input.utf8_string()));

    for (const size_t files : c.files) {
        ScriptedHost host;
        host.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(c.extracted, BatchRun(run.settings, host).Execute().extracted);
        EXPECT_EQ(c.questions, host.Questions());
        EXPECT_EQ(files, FileNamesIn(run.out.Path()).size());
    }
    const std::multiset<std::string> contents = FileContentsIn(run.out.Path());
    if (c.files.back() == firstNames.size()) {
        EXPECT_EQ(firstNames, FileNamesIn(run.out.Path()));
        EXPECT_EQ(c.extracted > 0 ? ExpectedSeparateFiles(run.settings.inputFiles) : firstContents,
                  contents);
    } else {
        for (const std::string& first : firstContents)
            EXPECT_EQ(1u, contents.count(first));  // kept beside the new versions
    }
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Batch, RerunOfSameNames,
                         testing::Values(RerunCase{"YesToAll", {kYesToAll}, 1, 3, {3, 3}},
                                         RerunCase{"NoToEach", {kNo, kNo, kNo}, 3, 0, {3, 3}},
                                         RerunCase{"KeepAll", {kKeepAll}, 1, 3, {6, 9}}),
                         [](const testing::TestParamInfo<RerunCase>& info) {
                             return info.param.what;
                         });

// Two output names of one file (a hard link): the first is replaced by a new
// file, so the second still holds the old one and the later image replaces
// it after YES TO ALL; what the run has just written is never replaced.
TEST(SameRunCollision, TwoNamesOfOneFileKeepBothSummaries)
{
    LogCapture log;
    SeparateRun run;
    const wxString upper = run.in.Write("IMG_1.JPG", PhotoOf("Upper"));
    const wxString lower = run.in.Write("img_1.jpg", PhotoOf("Lower"));
    run.settings.inputFiles = Paths({upper, lower});
    const wxString upperOut = run.out.Write("IMG_1.JPG.exifdata.txt", "old");
    const wxString lowerOut = run.out.File("img_1.jpg.exifdata.txt");
    ASSERT_EQ(0, link(upperOut.fn_str(), lowerOut.fn_str()));
    run.host.answers = {kYesToAll};

    EXPECT_EQ(2, run.Run().extracted);

    EXPECT_EQ(1, run.host.Questions());
    EXPECT_EQ(SeparateFileBytes(upper), ReadFileBytes(upperOut));
    // The replaced name is a new file: the other name still held the old one.
    EXPECT_EQ(SeparateFileBytes(lower), ReadFileBytes(lowerOut));
    EXPECT_FALSE(wxFileName::Exists(run.out.File("img_1.jpg.exifdata(1).txt")));
    EXPECT_TRUE(log.Errors().empty());
}

/// Loads in the run's thread, and first lets someone else take a name.
class NameTakingPhotos : public LoadInRunThread
{
public:
    NameTakingPhotos(const wxString& name) : LoadInRunThread(LoadAndRenderSummary), m_name(name) {}
    std::optional<std::string> Load(int index, const wxString& inputPath) override
    {
        WriteFileBytes(m_name, "someone else's");
        return LoadInRunThread::Load(index, inputPath);
    }

private:
    static std::optional<std::string> LoadAndRenderSummary(const wxString& inputPath,
                                                           OpenedPhoto opened)
    {
        return LoadAndRender(inputPath, RenderSummaryBlock, std::move(opened));
    }
    wxString m_name;
};

// A name that was free when it was chosen and is taken before the summary is
// stored is never replaced: a numbered version goes to the next number, a
// new name is reported and not counted.
TEST(SeparateTextFiles, NameTakenMeanwhileIsNeverReplaced)
{
    LogCapture log;
    SeparateRun run;
    const wxString a = run.in.Write("a.jpg", PhotoOf("Alpha"));
    const wxString b = run.in.Write("b.jpg", PhotoOf("Beta"));
    run.out.Write("a.jpg.exifdata.txt", "old");
    OutputPathGuard guard(Paths({a, b}));
    run.host.answers = {{OverwriteChoice::KeepNumbered, false}};  // for a alone
    SeparateTextOutput output(run.out.Path(), false, guard, run.host);

    NameTakingPhotos takeNumbered(run.out.File("a.jpg.exifdata(1).txt"));
    EXPECT_EQ(ImageOutcome::Extracted, output.WriteImage(0, a, takeNumbered));
    NameTakingPhotos takeNew(run.out.File("b.jpg.exifdata.txt"));
    EXPECT_EQ(ImageOutcome::Skipped, output.WriteImage(1, b, takeNew));

    EXPECT_EQ("old", ReadFileBytes(run.out.File("a.jpg.exifdata.txt")));
    EXPECT_EQ("someone else's", ReadFileBytes(run.out.File("a.jpg.exifdata(1).txt")));
    EXPECT_EQ(SeparateFileBytes(a), ReadFileBytes(run.out.File("a.jpg.exifdata(2).txt")));
    EXPECT_EQ("someone else's", ReadFileBytes(run.out.File("b.jpg.exifdata.txt")));
    EXPECT_EQ(4u, FileNamesIn(run.out.Path()).size());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ("Error on output file: " + run.out.File("b.jpg.exifdata.txt") + "\n",
              log.Errors().back());
}

TEST(SeparateTextFiles, KeepDateCopiesModificationTimeExactlyAndLeavesAccessTime)
{
    LogCapture log;
    const time_t started = time(nullptr);
    SeparateRun run;
    const wxString a = run.in.Write("a.jpg", PhotoOf("Alpha"));
    const wxString b = run.in.Write("b.jpg", PhotoOf("Beta"));
    const timespec accessed{915148800, 0};           // 1999-01-01
    const timespec modifiedA{981173106, 123456789};  // 2001-02-03 04:05:06.123456789
    const timespec modifiedB{1234567890, 999999999};
    ASSERT_TRUE(SetFileTimes(a, accessed, modifiedA));
    ASSERT_TRUE(SetFileTimes(b, accessed, modifiedB));
    run.settings.inputFiles = Paths({a, b});
    run.settings.keepDate = true;

    EXPECT_EQ(2, run.Run().extracted);

    const struct stat outA = StatOf(run.out.File("a.jpg.exifdata.txt"));
    const struct stat outB = StatOf(run.out.File("b.jpg.exifdata.txt"));
    EXPECT_EQ(modifiedA.tv_sec, outA.st_mtim.tv_sec);
    EXPECT_EQ(modifiedA.tv_nsec, outA.st_mtim.tv_nsec);
    EXPECT_EQ(modifiedB.tv_sec, outB.st_mtim.tv_sec);
    EXPECT_EQ(modifiedB.tv_nsec, outB.st_mtim.tv_nsec);
    EXPECT_GE(outA.st_atim.tv_sec, started);
    EXPECT_GE(outB.st_atim.tv_sec, started);
}

// The kept date goes to the entry the run wrote, never through a link at its
// name to some other file: such a name is refused and what it leads to keeps
// its bytes and its time.
TEST(SeparateTextFiles, KeepDateNeverFollowsALink)
{
    LogCapture log;
    TempDir outside;
    const wxString target = outside.Write("target.txt", "outside");
    const timespec targetTime{915148800, 0};
    ASSERT_TRUE(SetFileTimes(target, targetTime, targetTime));
    SeparateRun run;
    const wxString a = run.in.Write("a.jpg", PhotoOf("Alpha"));
    ASSERT_TRUE(SetFileTimes(a, {981173106, 123456789}, {981173106, 123456789}));
    ASSERT_EQ(0, symlink(target.fn_str(), run.out.File("a.jpg.exifdata.txt").fn_str()));
    run.settings.inputFiles = Paths({a});
    run.settings.keepDate = true;
    run.host.answers = {{OverwriteChoice::Yes, true}};

    EXPECT_EQ(0, run.Run().extracted);

    EXPECT_EQ(2u, log.Errors().size());  // not a regular file; error on output file
    EXPECT_EQ("outside", ReadFileBytes(target));
    EXPECT_EQ(targetTime.tv_sec, StatOf(target).st_mtim.tv_sec);
    struct stat own;
    ASSERT_EQ(0, lstat(run.out.File("a.jpg.exifdata.txt").fn_str(), &own));
    EXPECT_TRUE(S_ISLNK(own.st_mode));
}

TEST(SeparateTextFiles, WithoutKeepDateOutputsAreNew)
{
    LogCapture log;
    const time_t started = time(nullptr);
    SeparateRun run;
    const wxString a = run.in.Write("a.jpg", PhotoOf("Alpha"));
    ASSERT_TRUE(SetFileTimes(a, {915148800, 0}, {981173106, 123456789}));
    run.settings.inputFiles = Paths({a});

    EXPECT_EQ(1, run.Run().extracted);
    EXPECT_GE(StatOf(run.out.File("a.jpg.exifdata.txt")).st_mtim.tv_sec, started);
}

}  // namespace
