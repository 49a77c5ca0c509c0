// The document layer on its own, read back with pdfinfo, pdffonts and qpdf.
#include "pdftools.h"
#include "report/pdfdocument.h"
#include "report/pdfreportfile.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace {

// Fixed-width fields with the largest unit first, so comparing two of these strings as text
// compares the times.
std::string UtcNow()
{
    return wxDateTime::Now().Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC).utf8_string();
}

TEST(PdfDocumentFile, OpenAndCloseWriteOneEmptyA4PageWithTheDocumentInformation)
{
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("qpdf");
    TempDir dir;
    const wxString path = dir.File("report.pdf");
    const std::string before = UtcNow();
    {
        // The report is closed and destroyed before the second time is taken, so its creation must
        // fall between the two.
        PDFReportFile report;
        ASSERT_TRUE(report.Open(path, wxPORTRAIT, wxString::FromUTF8("Vantrell 1.2 \xc3\xa9")));
        report.SetTitle("VANTRELL");
        report.SetAuthor("Vantrell 1.2");
        report.SetSubject("Summary EXIF data from input JPEG files.");
        EXPECT_TRUE(report.Close());
    }
    const std::string after = UtcNow();

    EXPECT_EQ(PdfInfoField(path, "Title"), "VANTRELL");
    EXPECT_EQ(PdfInfoField(path, "Author"), "Vantrell 1.2");
    EXPECT_EQ(PdfInfoField(path, "Subject"), "Summary EXIF data from input JPEG files.");
    EXPECT_EQ(PdfInfoField(path, "Creator"), "Vantrell 1.2 \xc3\xa9");
    EXPECT_EQ(PdfInfoField(path, "Pages"), "1");
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that gives 595.276 x 841.89.
    EXPECT_EQ(PdfInfoField(path, "Page size"), "595.276 x 841.89 pts (A4)");
    const std::string created = PdfInfoField(path, "CreationDate");
    // Both bounds are inclusive: the strings resolve whole seconds, and a quick run starts and
    // ends within one.
    EXPECT_LE(before, created);
    EXPECT_LE(created, after);

    const ToolResult check = RunTool({"qpdf", "--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos)
        << check.output;

    // Opened with the whole first page fitted, pages in one continuous column.
    const std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find("/PageLayout /OneColumn"), std::string::npos);
    const std::string pages = RunTool({"qpdf", "--show-pages", path}).output;
    std::smatch firstPage, openAction, destination;
    // The page's object number comes from qpdf, the open action's from the raw bytes. Following
    // the action to its destination must lead back to the same page object.
    ASSERT_TRUE(std::regex_search(pages, firstPage, std::regex(R"(^page 1: (\d+) 0 R)"))) << pages;
    ASSERT_TRUE(std::regex_search(bytes, openAction, std::regex(R"(/OpenAction (\d+) 0 R)")));
    // The leading line feed anchors the object number, so that looking for object 12 does not
    // match the end of 112.
    const std::regex fitDestination("\n" + openAction[1].str() +
                                    R"( 0 obj\s*\[ *(\d+) 0 R /Fit *\])");
    ASSERT_TRUE(std::regex_search(bytes, destination, fitDestination));
    EXPECT_EQ(destination[1], firstPage[1]) << "the open action fits the first page";
}

TEST(PdfDocumentFile, UsesTheBase14FontsWithoutEmbeddingThem)
{
    REQUIRE_TOOL("pdffonts");
    TempDir dir;
    PdfDocument document(wxPORTRAIT);
    // Chosen before there is a page, the font must still apply to the text of the page added next.
    ASSERT_TRUE(document.SetFont("Courier", "", 12));
    ASSERT_TRUE(document.AddPage(wxPORTRAIT));
    ASSERT_TRUE(document.WriteMarkup("plain <b>bold</b>"));
    // Family and style are given in lower case here, and the font list must still show
    // Helvetica-Bold.
    ASSERT_TRUE(document.SetFont("helvetica", "b", 10));
    ASSERT_TRUE(document.WriteMarkup("<p>bold Helvetica</p>"));
    std::string bytes;
    ASSERT_TRUE(document.SaveToMemory(bytes));
    const wxString path = dir.Write("fonts.pdf", bytes);

    const ToolResult fonts = RunTool({"pdffonts", path});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.output;
    for (const char* font : {"Courier ", "Courier-Bold ", "Helvetica-Bold "}) {
        // The three "no" columns of pdffonts are embedded, subset and Unicode map. The space after
        // each name keeps the match to the whole font name.
        const std::regex line(std::string(font) + R"(\s+Type 1\s+WinAnsi\s+no\s+no\s+no)");
        EXPECT_TRUE(std::regex_search(fonts.output, line)) << font << "\n" << fonts.output;
    }
    // Helvetica-Bold has a hyphen where this search wants a space, so only the regular font would
    // be found.
    EXPECT_EQ(fonts.output.find("Helvetica "), std::string::npos)
        << "regular Helvetica was never used";
}

TEST(PdfDocumentFile, RefusesFontsAndPaperItDoesNotOffer)
{
    PdfDocument document(wxPORTRAIT);
    // One call for each ground of refusal: the family, the style, a size of zero and, last, the
    // paper.
    EXPECT_FALSE(document.SetFont("Times", "", 12));
    EXPECT_FALSE(document.SetFont("Courier", "I", 12));
    EXPECT_FALSE(document.SetFont("Courier", "", 0));
    EXPECT_FALSE(document.AddPage(wxPORTRAIT, wxPAPER_LETTER));
}

TEST(PdfDocumentFile, LandscapePagesAreA4Turned)
{
    REQUIRE_TOOL("pdfinfo");
    TempDir dir;
    PdfDocument document(wxLANDSCAPE);
    ASSERT_TRUE(document.AddPage(wxLANDSCAPE));
    const wxString path = dir.File("landscape.pdf");
    ASSERT_TRUE(document.SaveAsFile(path));
    // The same two measures as the portrait page, with the longer one now the width.
    EXPECT_EQ(PdfInfoField(path, "Page size"), "841.89 x 595.276 pts (A4)");
}

TEST(PdfDocumentFile, SavingWithoutAPageStillGivesAValidPdf)
{
    REQUIRE_TOOL("qpdf");
    TempDir dir;
    PdfDocument document(wxPORTRAIT);
    document.SetDisplayFullPageContinuous();
    const wxString path = dir.File("nopage.pdf");
    // No page was added, yet the saved file must count one, so saving has to supply it.
    ASSERT_TRUE(document.SaveAsFile(path));
    const ToolResult check = RunTool({"qpdf", "--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(PdfInfoField(path, "Pages"), "1");
}

// libharu refuses the 32,768th page of a page tree with all pages under its
// root; the document spreads them over nodes of 8,191 pages instead. 8,200
// pages span two nodes, which is where the order could go wrong.
TEST(PdfDocumentFile, PagesBeyondOnePageTreeNodeKeepTheirOrder)
{
    REQUIRE_TOOL("pdftotext");
    constexpr int kPages = 8200;
    TempDir dir;
    const wxString path = dir.File("long.pdf");
    PdfDocument document(wxPORTRAIT);
    for (int page = 1; page <= kPages; ++page)
        ASSERT_TRUE(document.AddPage(wxPORTRAIT) &&
                    document.WriteMarkup(wxString::Format("<p>page %d</p>", page)))
            << "page " << page;
    ASSERT_TRUE(document.SaveAsFile(path));

    EXPECT_EQ(PdfInfoField(path, "Pages"), std::to_string(kPages));
    // The last page of the first node and the first of the second, plus both ends of the document.
    for (const int page : {1, 8191, 8192, kPages}) {
        const std::string number = std::to_string(page);
        std::string text = RunTool({"pdftotext", "-f", number, "-l", number, path, "-"}).output;
        // pdftotext ends the text with line and page breaks. Without white space, "page 8192" and
        // what follows it read "page8192".
        text.erase(std::remove_if(text.begin(), text.end(), isspace), text.end());
        EXPECT_EQ(text, "page" + number);
    }
    // The root and, below it, more than one node holding pages; libharu
    // writes no object streams, so every dictionary stands in the file.
    const std::string bytes = ReadFileBytes(path);
    int nodes = 0;
    for (size_t at = bytes.find("/Type /Pages\n"); at != std::string::npos;
         at = bytes.find("/Type /Pages\n", at + 1))
        ++nodes;
    // The root counts as one node itself, so three matches mean at least two nodes below it.
    EXPECT_GE(nodes, 3) << "the pages must span more than one node of the page tree";
}

}  // namespace
