// The paragraph writer and the report's life cycle. The blocks handed to the
// document are read from the writer's debug log, which shows each one.
#include "asnobody.h"
#include "harurefusals.h"
#include "logcapture.h"
#include "pdftools.h"
#include "report/pdfreportfile.h"
#include "reportpage.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

namespace {

// The writer logs this line just before the text of each block, which is how the blocks are found
// in the log.
const wxString kSeparator = "\n=====================================\n";

/// The blocks the writer handed to the document, in order.
std::vector<wxString> HandedBlocks(const LogCapture& log)
{
    // Takes the record after each separator. Writing the bound as i + 1 < size keeps that record
    // in range and also holds for an empty log, where size - 1 would wrap around.
    std::vector<wxString> blocks;
    const auto& records = log.Records();
    for (size_t i = 0; i + 1 < records.size(); ++i)
        if (records[i].level == wxLOG_Debug && records[i].message == kSeparator)
            blocks.push_back(records[i + 1].message);
    return blocks;
}

/// Debug lines of the document about blocks it dropped.
int DroppedBlocks(const LogCapture& log)
{
    int dropped = 0;
    for (const CapturedLog& record : log.Records())
        if (record.level == wxLOG_Debug && record.message.StartsWith("PDF: markup block dropped"))
            ++dropped;
    return dropped;
}

// The report is opened before a test starts its own log capture, so messages from opening are not
// counted. It is declared after dir and so destroyed first, while the folder it may still save
// into exists.
class ReportWriter : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(report.Open(path, wxPORTRAIT, "test")); }

    TempDir dir;
    wxString path = dir.File("report.pdf");
    PDFReportFile report;
};

struct StyleCase
{
    const char* name;
    const char* opening;
    const char* closing;
};

// The opening and closing tags must mirror each other, or the document would drop the block. Names
// that match no style exactly give a plain paragraph.
const StyleCase kStyles[] = {
    {"red", "<p><font color=\"red\">", "</font></p>"},
    {"mid", "<p align=\"center\">", "</p>"},
    {"midred", "<p align=\"center\"><font color=\"red\">", "</font></p>"},
    {"top", "<p align=\"center\"><font size=\"12\"><b>", "</b></font></p>"},
    {"ver", "<p><font size=\"8\">", "</font></p>"},
    {"8", "<p><font size=\"8\">", "</font></p>"},
    {"note", "<p align=\"justify\"><font size=\"8\">", "</font></p>"},
    {"12", "<p><font size=\"12\">", "</font></p>"},
    {"", "<p>", "</p>"},
    {"Red", "<p>", "</p>"},  // names are case-sensitive
    {"MID", "<p>", "</p>"},
    {" red", "<p>", "</p>"},
    {"unknown", "<p>", "</p>"},
};

TEST_F(ReportWriter, EveryStyleHandsOverOneBalancedBlockTheDocumentAccepts)
{
    for (const StyleCase& style : kStyles) {
        // A fresh capture for each style, so that only this paragraph's block is in the log.
        LogCapture log;
        report.BeginParagraph(style.name);
        report.WriteText("A &amp; B", false);
        report.WriteText("bold", true);
        report.EndParagraph();
        // Text is passed on as markup: the entity stays as the caller wrote it, and the bold flag
        // adds its own <b> even inside "top", which is bold already.
        const wxString expected =
            wxString(style.opening) + "A &amp; B<b>bold</b>" + wxString(style.closing);
        EXPECT_EQ(HandedBlocks(log), std::vector<wxString>{expected})
            << "style \"" << style.name << "\"";
        EXPECT_EQ(DroppedBlocks(log), 0) << "style \"" << style.name << "\"";
    }
}

TEST_F(ReportWriter, ANewParagraphHandsTheOpenOneOverFirst)
{
    LogCapture log;
    report.BeginParagraph("red");
    report.WriteText("first", false);
    // Starting a paragraph ends the open one, so the two arrive as separate blocks, each with its
    // own closing tags, and never nested.
    report.BeginParagraph("top");
    report.WriteText("second", false);
    report.EndParagraph();
    const std::vector<wxString> expected = {
        "<p><font color=\"red\">first</font></p>",
        "<p align=\"center\"><font size=\"12\"><b>second</b></font></p>"};
    EXPECT_EQ(HandedBlocks(log), expected);
}

TEST_F(ReportWriter, WriteOutsideAParagraphIsHandedOverAtOnce)
{
    LogCapture log;
    report.Write("<br />");
    // Only text inside a paragraph is collected. Here the block is in the log before the next
    // call.
    EXPECT_EQ(HandedBlocks(log), std::vector<wxString>{"<br />"});
    report.Write("loose text");
    EXPECT_EQ(HandedBlocks(log), (std::vector<wxString>{"<br />", "loose text"}));
}

TEST_F(ReportWriter, ABlockThatIsNotWellFormedIsDroppedAndTheReportGoesOn)
{
    REQUIRE_TOOL("pdftotext");
    LogCapture log;
    EXPECT_FALSE(report.Write("<p>unclosed dropped"));
    EXPECT_FALSE(report.Write("<i>unknown dropped</i>"));
    report.BeginParagraph("");
    // Inside a paragraph Write merely collects, so it succeeds even with text the parser will
    // refuse. The refusal shows when EndParagraph hands the block over.
    EXPECT_TRUE(report.Write("text the markup refuses: ]]> dropped"));
    EXPECT_FALSE(report.EndParagraph());
    EXPECT_TRUE(report.Write("<p>kept</p>"));
    // A dropped block is noted at debug level only and does not reach the user as an error.
    EXPECT_TRUE(log.Errors().empty());
    // Two refused Write calls and one refused EndParagraph.
    EXPECT_EQ(DroppedBlocks(log), 3);
    report.Close();
    const std::string text = RunTool({"pdftotext", path, "-"}).output;
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
}

TEST_F(ReportWriter, CloseFinishesAnOpenParagraphAndSaves)
{
    REQUIRE_TOOL("pdftotext");
    LogCapture log;
    report.BeginParagraph("top");
    report.WriteText("Pending", false);
    // The paragraph is still being collected, so the document has not seen it yet.
    EXPECT_TRUE(HandedBlocks(log).empty());
    EXPECT_TRUE(report.Close());
    // EndAll hands over the paragraph, then whatever is left: nothing.
    const std::vector<wxString> expected = {
        "<p align=\"center\"><font size=\"12\"><b>Pending</b></font></p>", ""};
    EXPECT_EQ(HandedBlocks(log), expected);
    // Closing gives up the document, so a pointer obtained from GetDocument earlier must not be
    // used after this.
    EXPECT_EQ(report.GetDocument(), nullptr);
    EXPECT_NE(RunTool({"pdftotext", path, "-"}).output.find("Pending"), std::string::npos);
}

TEST_F(ReportWriter, DestructionSavesLikeClose)
{
    REQUIRE_TOOL("pdftotext");
    // A file of its own, as the fixture's report is still open on path.
    const wxString other = dir.File("destroyed.pdf");
    {
        PDFReportFile scoped;
        ASSERT_TRUE(scoped.Open(other, wxPORTRAIT, "test"));
        scoped.BeginParagraph("");
        scoped.WriteText("Kept", false);
    }
    EXPECT_NE(RunTool({"pdftotext", other, "-"}).output.find("Kept"), std::string::npos);
}

TEST_F(ReportWriter, SaveReportsAFileThatCannotBeWritten)
{
    PDFReportFile report2;
    const wxString folder = dir.File("gone");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    ASSERT_TRUE(report2.Open(folder + "/report.pdf", wxPORTRAIT, "test"));
    // The folder goes away between Open and Save: the check made on opening passes, and the
    // failure comes only when the file is written.
    ASSERT_TRUE(wxFileName::Rmdir(folder));
    report2.BeginParagraph("");
    report2.WriteText("lost", false);
    report2.EndAll();
    EXPECT_FALSE(report2.Save());
    // A failed save gives up the document as well. Close then finds nothing left to write and
    // reports success.
    EXPECT_EQ(report2.GetDocument(), nullptr);
    EXPECT_TRUE(report2.Close());

    // The open report of the fixture saves fine through the same calls.
    report.EndAll();
    EXPECT_TRUE(report.Save());
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_TRUE(report.Close());
}

// A page libharu refuses (past its page limit, out of memory) is reported, and
// nothing meant for it lands on the page before: later blocks ask for the
// page again.
TEST(ReportLifeCycle, ARefusedPageIsReportedAndNothingLandsOnThePageBefore)
{
    REQUIRE_TOOL("pdftotext");
    TempDir dir;
    const wxString path = dir.File("report.pdf");
    PDFReportFile report;
    // One hundred lines are more than a page holds, so writing this block has to ask for a second
    // page, which is refused below.
    wxString longBlock = "<p>";
    for (int line = 1; line <= 100; ++line)
        longBlock += wxString::Format("line%d<br />", line);
    longBlock += "</p>";

    g_haruRefusals.addPage = true;
    // Results are kept in variables and asserted only after the refusals are reset. An assertion
    // failing earlier would leave the test and carry the refusals over into later ones.
    const bool openedWithoutFirstPage = report.Open(path, wxPORTRAIT, "test");
    const bool documentLeftOpen = report.GetDocument() != nullptr;
    g_haruRefusals = {};
    ASSERT_FALSE(openedWithoutFirstPage);
    ASSERT_FALSE(documentLeftOpen);
    // The refused first page left no document behind, so the same object can be opened again.
    ASSERT_TRUE(report.Open(path, wxPORTRAIT, "test"));
    g_haruRefusals.addPage = true;
    // The block reports failure although its first lines already stand on page 1, and those lines
    // stay there.
    const bool brokenToARefusedPage = report.Write(longBlock);
    const bool pageAdded = report.NewPage();
    const bool writtenWithoutPage = report.Write("<p>lost</p>");
    g_haruRefusals = {};

    EXPECT_FALSE(brokenToARefusedPage);
    EXPECT_FALSE(pageAdded);
    EXPECT_FALSE(writtenWithoutPage);
    // With pages available again, this block gets the page that was refused before and starts page
    // 2.
    EXPECT_TRUE(report.Write("<p>after</p>"));
    report.EndAll();
    ASSERT_TRUE(report.Save());

    // Page by page, in reading order: the lines that fit the first page, one
    // on each line, then the block written once pages came again.
    const auto linesPerPage =
        static_cast<int>((ReportPage::kBreakAt - ReportPage::kTop) / ReportPage::kLineHeight);
    // Each entry is a page number and a word, such as "1 line1". Neither "lost" nor the lines
    // beyond the first page may appear.
    std::vector<std::string> expected;
    for (int line = 1; line <= linesPerPage; ++line)
        expected.push_back("1 line" + std::to_string(line));
    expected.push_back("2 after");
    std::vector<std::string> shown;
    for (const PlacedWord& word : ReadWords(path))
        shown.push_back(std::to_string(word.page) + " " + word.text);
    EXPECT_EQ(expected, shown);
}

TEST(ReportLifeCycle, OpenRefusesAnEmptyNameAndCloseThenWritesNothing)
{
    LogCapture log;
    PDFReportFile report;
    EXPECT_FALSE(report.Open("", wxPORTRAIT, "test"));
    EXPECT_EQ(report.GetDocument(), nullptr);
    report.BeginParagraph("");
    report.WriteText("nowhere", false);  // no document: dropped, nothing crashes
    // Without a document there is nothing to save, and that counts as success.
    EXPECT_TRUE(report.Close());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ReportLifeCycle, ASecondOpenLeavesTheFirstDocumentAlone)
{
    TempDir dir;
    PDFReportFile report;
    ASSERT_TRUE(report.Open(dir.File("first.pdf"), wxPORTRAIT, "test"));
    PdfDocument* first = report.GetDocument();
    EXPECT_FALSE(report.Open(dir.File("second.pdf"), wxPORTRAIT, "test"));
    // The refused call must leave the very same document in place, not a new one for the first
    // path.
    EXPECT_EQ(report.GetDocument(), first);
    EXPECT_TRUE(report.Close());
    // Only the first file exists at this point, so the refused name was neither created nor taken
    // over for saving.
    EXPECT_TRUE(wxFileName::FileExists(dir.File("first.pdf")));
    EXPECT_FALSE(wxFileName::FileExists(dir.File("second.pdf")));

    // Closed, the same object opens again.
    EXPECT_TRUE(report.Open(dir.File("second.pdf"), wxPORTRAIT, "test"));
    EXPECT_TRUE(report.Close());
    EXPECT_TRUE(wxFileName::FileExists(dir.File("second.pdf")));
}

TEST(ReportLifeCycle, OpenRefusesAPathTheWriteCheckRefuses)
{
    TempDir dir;
    // The folder "missing" is never created, so opening must fail on the folder before any file is
    // written.
    const wxString path = dir.File("missing/report.pdf");
    LogCapture log;
    PDFReportFile report;
    EXPECT_FALSE(report.Open(path, wxPORTRAIT, "test"));
    EXPECT_EQ(report.GetDocument(), nullptr);
    // Exactly one error is expected, naming the full path of the report and not just the folder.
    EXPECT_EQ(log.Errors(),
              std::vector<wxString>{"Error - folder does not exist:\n" + path + "\n"});
    EXPECT_TRUE(report.Close());
    EXPECT_FALSE(wxFileName::FileExists(path));
}

TEST(ReportLifeCycle, OpenRefusesAFolderTheUserMayNotWrite)
{
    TempDir dir;
    const wxString folder = dir.File("readonly");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    // Read and search permission for everyone but write permission for no one, not even the owner.
    ASSERT_EQ(chmod(folder.fn_str(), 0555), 0);
    // An unprivileged user must be able to reach the folder.
    ASSERT_EQ(chmod(dir.Path().fn_str(), 0755), 0);
    const wxString path = folder + "/report.pdf";

    // Root may write anywhere: the refusal is shown by a child process that
    // runs as "nobody".
    const std::optional<std::string> outcome = RunUnprivileged([&] {
        // The refusal is expected, so its message is kept out of the test output.
        wxLogNull quiet;
        PDFReportFile report;
        const bool opened = report.Open(path, wxPORTRAIT, "test");
        report.Close();
        // The child hands its result back as text, and the parent does the checking.
        return std::string(opened ? "opened" : "refused");
    });
    // No value means the switch of user failed, which says nothing about Open, so the test is
    // skipped.
    if (!outcome)
        GTEST_SKIP() << "cannot switch to the unprivileged user nobody here";
    EXPECT_EQ(*outcome, "refused") << "Open succeeded on a read-only folder";
    EXPECT_FALSE(wxFileName::FileExists(path));
    chmod(folder.fn_str(), 0755);
}

}  // namespace
