// The single text file and the PDF report: layout, the save chooser, and
// outputs that cannot be stored.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <harurefusals.h>
#include <jpegbuilder.h>
#include <logcapture.h>
#include <pdftools.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

#include <wx/filename.h>

namespace {

struct SingleRun
{
    TempDir in;
    TempDir out;
    ScriptedHost host;
    BatchSettings settings;

    explicit SingleRun(int outputType, const wxString& fileName = "all.txt")
    {
        settings.outputType = outputType;
        settings.outputFolder = out.Path();
        host.chosenFile = out.File(fileName);
        host.chosenFolder = out.Path();
    }

    /// The inputs, 0.jpg, 1.jpg, ...; an empty make stands for a file without Exif.
    void WriteInputs(std::initializer_list<const char*> makes)
    {
        settings.inputFiles = WritePhotos(in, makes);
    }

    BatchResult Run() { return BatchRun(settings, host).Execute(); }
};

TEST(SingleTextFile, BlocksSeparatorsAndFormFeeds)
{
    struct Case
    {
        std::initializer_list<const char*> makes;
        const char*
            layout;  ///< after the byte order mark: "0" input 0's block, "|" a form feed line
    };
    // An input without Exif in the middle, first, last, or all of them: a
    // form feed line only between two blocks, never before the first block
    // or after the last.
    const Case cases[] = {{{"Alpha", "", "Gamma"}, "0|2"},
                          {{"", "Beta", "Gamma"}, "1|2"},
                          {{"Alpha", "Beta", ""}, "0|1"},
                          {{"", ""}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        LogCapture log;
        SingleRun run(OUTPUT_SINGLE_TEXT);
        run.WriteInputs(c.makes);
        std::string expected = kBom;
        int blocks = 0;
        for (const char* part = c.layout; *part; ++part) {
            if (*part == '|') {
                expected += "\f\r\n";
                continue;
            }
            const wxString& input = run.settings.inputFiles[*part - '0'];
            expected += std::string(80, '=') + "\r\n" + WithCrLf(SummaryOf(input) + "\n");
            ++blocks;
        }

        const BatchResult result = run.Run();

        EXPECT_EQ(blocks, result.extracted);
        EXPECT_EQ(expected, ReadFileBytes(run.out.File("all.txt")));
        EXPECT_EQ((std::vector<wxString>{"all.txt"}), FileNamesIn(run.out.Path()));
    }
}

TEST(SingleTextFile, KeepDateHasNoEffect)
{
    LogCapture log;
    const time_t started = time(nullptr);
    SingleRun run(OUTPUT_SINGLE_TEXT);
    run.WriteInputs({"Alpha"});
    ASSERT_TRUE(SetFileTimes(run.settings.inputFiles[0], {915148800, 0}, {981173106, 5}));
    run.settings.keepDate = true;

    EXPECT_EQ(1, run.Run().extracted);
    EXPECT_GE(StatOf(run.out.File("all.txt")).st_mtim.tv_sec, started);
}

struct PdfInfo
{
    std::string info;
    std::vector<std::string> pages;
};

PdfInfo ReadPdf(const wxString& path, int pages)
{
    PdfInfo pdf{RunTool({"pdfinfo", path}).output, {}};
    for (int page = 1; page <= pages; ++page) {
        const wxString number = wxString::Format("%d", page);
        pdf.pages.push_back(
            RunTool({"pdftotext", "-layout", "-f", number, "-l", number, path, "-"}).output);
    }
    return pdf;
}

TEST(PdfReport, OnePagePerLoadedImageWithDocumentInformation)
{
    struct Case
    {
        std::initializer_list<const char*> makes;
        std::vector<int> pageOfInput;  ///< page of each input's summary, 0 for none
        int pages;
    };
    // A failing input adds no page, in the middle, first or last; with no
    // image at all the report keeps its one empty page.
    const Case cases[] = {Case{{"Alpha", "", "Gamma"}, {1, 0, 2}, 2},
                          Case{{"", "Beta", "Gamma"}, {0, 1, 2}, 2},
                          Case{{"Alpha", "Beta", ""}, {1, 2, 0}, 2}, Case{{"", ""}, {0, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        LogCapture log;
        SingleRun run(OUTPUT_SINGLE_PDF, "report.pdf");
        run.settings.creator = "Vantrell v1.2";
        run.WriteInputs(c.makes);

        const BatchResult result = run.Run();

        EXPECT_EQ(std::count_if(c.pageOfInput.begin(), c.pageOfInput.end(),
                                [](int page) { return page > 0; }),
                  result.extracted);
        const PdfInfo pdf = ReadPdf(run.out.File("report.pdf"), c.pages);
        EXPECT_EQ(std::to_string(c.pages), PdfInfoValue(pdf.info, "Pages")) << pdf.info;
        EXPECT_EQ("VANTRELL", PdfInfoValue(pdf.info, "Title"));
        EXPECT_EQ("Vantrell v1.2", PdfInfoValue(pdf.info, "Author"));
        EXPECT_EQ("Vantrell v1.2", PdfInfoValue(pdf.info, "Creator"));
        EXPECT_EQ("Summary EXIF data from input JPEG files.", PdfInfoValue(pdf.info, "Subject"));
        EXPECT_EQ("595.276 x 841.89 pts (A4)", PdfInfoValue(pdf.info, "Page size"));
        for (size_t i = 0; i < c.pageOfInput.size(); ++i) {
            const int page = c.pageOfInput[i];
            if (page == 0)
                continue;
            EXPECT_EQ(WithoutWhiteSpace(SummaryOf(run.settings.inputFiles[i]).utf8_string()),
                      WithoutWhiteSpace(pdf.pages[page - 1]))
                << "page " << page;
        }
        if (result.extracted == 0) {
            EXPECT_EQ("", WithoutWhiteSpace(pdf.pages[0]));
        }
    }
}

/// Lines of a page that show anything.
int LinesShown(const std::string& page)
{
    std::istringstream lines(page);
    int shown = 0;
    for (std::string line; std::getline(lines, line);)
        shown += line.find_first_not_of(" \f") != std::string::npos;
    return shown;
}

/// A summary as the report shows it: what the markup cannot carry as "?".
std::string AsShownInReport(const wxString& summary)
{
    wxString shown;
    for (const wxUniChar ch : summary) {
        const auto code = ch.GetValue();
        const bool refused = (code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
                             code == 0xFFFE || code == 0xFFFF;
        shown += refused ? wxUniChar('?') : ch;
    }
    return shown.utf8_string();
}

// File names and field texts that the report's markup reader refuses as they
// stand: each photo still gets its page with its 43 lines, and counts.
TEST(PdfReport, HostileNamesAndFieldTextsStillFillTheirPage)
{
    struct Case
    {
        std::string name;
        std::vector<TiffEntry> ifd0, exif;
        const char* why;
    };
    const Case cases[] = {
        {"a]]>b.jpg", {}, {}, "ends a character data section"},
        {"title\x1b]0;pwned\x07.jpg", {}, {}, "a terminal escape and a bell in the name"},
        {"make.jpg",
         {Ascii(0x010F, "Can\x1bon"), Ascii(0x0110, "]]>"),
          Ascii(0x0131, "\x01\x02\x08\x0b\x0c\x1f|")},
         {},
         "control characters and the section end in IFD0 texts"},
        {"nonchars.jpg",
         {Ascii(0x010E, "\xef\xbf\xbe and \xef\xbf\xbf"), Ascii(0x8298, "tab\there, cr\rthere")},
         {Ascii(0xA433, "Lens\x1b"), Ascii(0xA434, "a > b <c/> & d")},
         "U+FFFE and U+FFFF, tab and CR, markup look-alikes in Exif texts"},
    };
    LogCapture log;
    SingleRun run(OUTPUT_SINGLE_PDF, "report.pdf");
    for (const Case& c : cases) {
        TiffBlock tiff;
        tiff.ifd0 = c.ifd0;
        tiff.exif = c.exif;
        tiff.exif.push_back(Rational(0x829D, {{28, 10}}));
        run.settings.inputFiles.push_back(run.in.Write(wxString::FromUTF8(c.name), ExifJpeg(tiff)));
    }

    const BatchResult result = run.Run();

    EXPECT_EQ(4, result.extracted);
    EXPECT_TRUE(log.Errors().empty());
    const PdfInfo pdf = ReadPdf(run.out.File("report.pdf"), 4);
    EXPECT_EQ("4", PdfInfoValue(pdf.info, "Pages")) << pdf.info;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].why);
        EXPECT_EQ(43, LinesShown(pdf.pages[i])) << pdf.pages[i];
        EXPECT_EQ(WithoutWhiteSpace(AsShownInReport(SummaryOf(run.settings.inputFiles[i]))),
                  WithoutWhiteSpace(pdf.pages[i]));
    }
}

// A block the library still refuses: "Error on output file" with the
// report's path, the image not counted, and the next one on a page of its own.
TEST(PdfReport, BlockThatCannotBeLaidOutIsReportedAndNotCounted)
{
    LogCapture log;
    SingleRun run(OUTPUT_SINGLE_PDF, "report.pdf");
    run.WriteInputs({"Alpha", "Beta", "Gamma"});
    run.host.onUpdate = [](int index) { g_haruRefusals.textOut = index == 1; };

    const BatchResult result = run.Run();
    g_haruRefusals = {};

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ(std::vector<wxString>{"Error on output file: " + run.out.File("report.pdf") + "\n"},
              log.Errors());
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", log.Records().back().message);
    const PdfInfo pdf = ReadPdf(run.out.File("report.pdf"), 3);
    EXPECT_EQ("3", PdfInfoValue(pdf.info, "Pages")) << pdf.info;
    EXPECT_EQ(WithoutWhiteSpace(SummaryOf(run.settings.inputFiles[0]).utf8_string()),
              WithoutWhiteSpace(pdf.pages[0]));
    EXPECT_EQ("", WithoutWhiteSpace(pdf.pages[1]));
    EXPECT_EQ(WithoutWhiteSpace(SummaryOf(run.settings.inputFiles[2]).utf8_string()),
              WithoutWhiteSpace(pdf.pages[2]));
}

// A page the report cannot add, as past libharu's page limit: the image that
// needed it is not counted and "Error on output file" names the report. The
// run ends there, since every later page would be refused too, and the report
// keeps each image counted on a page of its own.
TEST(PdfReport, PageThatCannotBeAddedIsReportedAndEndsTheRun)
{
    LogCapture log;
    SingleRun run(OUTPUT_SINGLE_PDF, "report.pdf");
    run.WriteInputs({"Alpha", "Beta", "Gamma", "Delta"});
    // Refused from Gamma's page on.
    run.host.onUpdate = [](int index) { g_haruRefusals.addPage = index >= 2; };

    const BatchResult result = run.Run();
    g_haruRefusals = {};

    EXPECT_EQ(2, result.extracted);
    EXPECT_EQ(std::vector<wxString>{"Error on output file: " + run.out.File("report.pdf") + "\n"},
              log.Errors());
    EXPECT_EQ("Extracted EXIF from 2 out of 4 files.\n", log.Records().back().message);
    EXPECT_EQ(3, run.host.Count("Update "));
    const PdfInfo pdf = ReadPdf(run.out.File("report.pdf"), 2);
    EXPECT_EQ("2", PdfInfoValue(pdf.info, "Pages")) << pdf.info;
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(WithoutWhiteSpace(SummaryOf(run.settings.inputFiles[page]).utf8_string()),
                  WithoutWhiteSpace(pdf.pages[page]))
            << "page " << page + 1;
}

class SaveChooser : public testing::TestWithParam<int>
{
};

// Cancelling the save chooser runs nothing: no file, no image read, no
// gathered messages and no count, since nothing was asked of the run.
TEST_P(SaveChooser, CancelledProcessesNothing)
{
    LogCapture log;
    SingleRun run(GetParam());
    run.WriteInputs({"Alpha", "Beta"});
    run.settings.lastFolder = "/kept";
    run.host.chosenFile.reset();

    const BatchResult result = run.Run();

    EXPECT_EQ(0, result.extracted);
    EXPECT_EQ("/kept", result.lastFolder);
    EXPECT_TRUE(FileNamesIn(run.out.Path()).empty());
    EXPECT_TRUE(log.Errors().empty());
    const std::map<int, std::string> wildcards = {
        {OUTPUT_SINGLE_TEXT, "Text Files (*.txt)|*.txt||"},
        {OUTPUT_SINGLE_PDF, "PDF Files (*.pdf)|*.pdf||"},
        {OUTPUT_SINGLE_CSV, "CSV Files (*.csv)|*.csv||"}};
    const std::string wildcard = wildcards.at(GetParam());
    EXPECT_EQ((std::vector<std::string>{"ShowProgress 2", "Choose " + wildcard, "HideProgress"}),
              run.host.calls);
    EXPECT_TRUE(log.Records().empty()) << log.Records().back().message;
}

// The chooser starts in the output folder, else the last folder, else the
// working folder (each through FindExistingFolder), and the folder it ends in
// becomes the last folder.
TEST_P(SaveChooser, StartFolderAndLastFolder)
{
    LogCapture log;
    TempDir last;
    struct Case
    {
        wxString outputFolder, lastFolder, expectedStart;
    };
    SingleRun probe(GetParam());
    const wxString output = probe.out.Path();
    for (const Case& c :
         {Case{output, last.Path(), output}, Case{"", last.Path(), last.Path()},
          Case{output + "/gone/deeper", last.Path(), output}, Case{"", "", wxFileName::GetCwd()}}) {
        SingleRun run(GetParam(), "x.out");
        run.WriteInputs({"Alpha"});
        run.settings.outputFolder = c.outputFolder;
        run.settings.lastFolder = c.lastFolder;
        run.host.chosenFolder = "/where/the/user/ended";

        const BatchResult result = run.Run();

        EXPECT_EQ(c.expectedStart, run.host.chooserStartFolder) << c.outputFolder;
        EXPECT_EQ("/where/the/user/ended", result.lastFolder);
        EXPECT_EQ(1, result.extracted);
    }
}

// A report that cannot be stored is not reported as extracted: /dev/full
// opens, takes the writes into its buffer and refuses them at the flush.
TEST_P(SaveChooser, OutputThatCannotBeStoredCountsNothing)
{
    LogCapture log;
    SingleRun run(GetParam());
    run.WriteInputs({"Alpha"});
    run.host.chosenFile = "/dev/full";

    const BatchResult result = run.Run();

    EXPECT_EQ(0, result.extracted);
    // After the toolkit's own system error, if any, the run's line, once.
    const std::vector<wxString> errors = log.Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ("Error on output file: /dev/full\n", errors.back());
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), errors.back()));
    EXPECT_EQ("Extracted EXIF from 0 out of 1 files.\n", log.Records().back().message);
}

TEST_P(SaveChooser, OutputThatCannotBeOpenedStopsAtFirstPass)
{
    LogCapture log;
    SingleRun run(GetParam());
    run.WriteInputs({"Alpha", "Beta"});
    run.host.chosenFile = run.out.File("missing/all.out");

    const BatchResult result = run.Run();

    EXPECT_EQ(0, result.extracted);
    EXPECT_EQ(1, run.host.Count("Update "));
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ("Error - Failed to open file:\n" + run.out.File("missing/all.out"),
              log.Errors().back());
    EXPECT_TRUE(FileNamesIn(run.out.Path()).empty());
}

// A chooser that only names the file (the command line's) leaves the
// question about an existing file to the run, asked before any input is read.
TEST_P(SaveChooser, ExistingFileNamedWithoutQuestionIsAskedAbout)
{
    enum Outcome
    {
        Written,
        Untouched,
        Numbered,
        InputRefused
    };
    struct Case
    {
        const char* what;
        bool exists;
        bool isInput;
        std::deque<OverwriteAnswer> answers;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no file there: written unasked", false, false, {}, Written},
        {"Yes", true, false, {kYes}, Written},
        {"YES TO ALL", true, false, {kYesToAll}, Written},
        {"No", true, false, {kNo}, Untouched},
        {"KEEP ALL", true, false, {kKeepAll}, Numbered},
        {"an input, Yes: refused after the question", true, true, {kYes}, InputRefused},
        {"an input, KEEP ALL: written beside it", true, true, {kKeepAll}, Numbered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SingleRun run(GetParam(), "all.out");
        run.WriteInputs({"Alpha", "Beta"});
        const std::string old = c.isInput ? ReadFileBytes(run.settings.inputFiles[1]) : "old";
        if (c.isInput)
            run.host.chosenFile = run.settings.inputFiles[1];
        else if (c.exists)
            run.out.Write("all.out", old);
        const wxString chosen = *run.host.chosenFile;
        wxFileName numbered(chosen);
        numbered.SetName(numbered.GetName() + "(1)");
        run.host.chooserAsks = false;
        run.host.answers = c.answers;

        const BatchResult result = run.Run();

        EXPECT_TRUE(run.host.answers.empty()) << "fewer questions than answers";
        if (c.exists) {
            EXPECT_LT(run.host.IndexOf("Choose "), run.host.IndexOf("Ask " + chosen.utf8_string()));
            EXPECT_LT(run.host.IndexOf("Ask "), run.host.IndexOf("OutputOpened"));
            EXPECT_LT(run.host.IndexOf("OutputOpened"), run.host.IndexOf("Update 0"));
        }
        const std::string now = ReadFileBytes(chosen);
        EXPECT_EQ(c.outcome == Written, now != old && !now.empty());
        EXPECT_EQ(c.outcome == Numbered, !ReadFileBytes(numbered.GetFullPath()).empty());
        EXPECT_EQ(c.outcome == Written || c.outcome == Numbered ? 2 : 0, result.extracted);
        if (c.outcome == InputRefused)
            EXPECT_EQ("Error: Cannot directly overwrite the input file while processing.\n"
                      "Please choose another Output Folder.\n",
                      log.Errors().back());
        else
            EXPECT_TRUE(log.Errors().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, SaveChooser,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF, OUTPUT_SINGLE_CSV),
                         SingleOutputName);

}  // namespace
