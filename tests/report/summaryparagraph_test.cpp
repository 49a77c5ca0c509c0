// A summary as the report's page text: whatever its fields hold, the block
// lays out, and what the markup cannot carry shows as "?".
#include "pdftools.h"
#include "report/pdfreportfile.h"
#include "report/summaryparagraph.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// Takes the code as a number, since C++ allows no universal character name for a surrogate or a
// value past 0x10FFFF.
wxString WithCharacter(const char* before, wxUniChar::value_type code, const char* after)
{
    return wxString(before) + wxUniChar(code) + after;
}

TEST(SummaryParagraph, TextsTheMarkupRefusesStillLayOutWithQuestionMarks)
{
    REQUIRE_TOOL("pdftotext");
    struct Case
    {
        wxString text;
        std::string shown;
        const char* why;
    };
    // Each text must stay on one line, as only a page's first line is compared. Each refused
    // character gives its own question mark: seven controls before the bar, seven marks.
    const Case cases[] = {
        {"a]]>b.jpg", "a]]>b.jpg", "the end of a character data section"},
        {"x\x1b]0;title\x07y", "x?]0;title?y", "a terminal escape sequence"},
        {"\x01\x02\x08\x0b\x0c\x0e\x1f|", "???????|", "C0 controls"},
        {"tab\tcr\rlf", "tab cr lf", "tab and carriage return are carried (as spaces)"},
        {WithCharacter("fe", 0xFFFE, "") + wxUniChar(0xFFFF) + "ff", "fe??ff",
         "the two non-characters"},
        {WithCharacter("lone", 0xD800, "surrogate"), "lone?surrogate", "half a UTF-16 pair"},
        {WithCharacter("beyond", 0x110000, "unicode"), "beyond?unicode",
         "past the last code point"},
        {"<p>1 < 2 > 0</p> & &lt;", "<p>1 < 2 > 0</p> & &lt;", "markup look-alikes are text"},
    };
    TempDir dir;
    const wxString path = dir.File("report.pdf");
    {
        PDFReportFile report;
        ASSERT_TRUE(report.Open(path, wxPORTRAIT, "Vantrell test"));
        report.GetDocument()->SetFont("Courier", "", 12);
        for (const Case& c : cases) {
            EXPECT_TRUE(WriteSummaryParagraph(report, c.text + "\n")) << c.why;
            // Puts case i on page i + 1, which the loop below relies on; a page begun after the
            // last case is not read.
            report.NewPage();
        }
        report.EndAll();
        ASSERT_TRUE(report.Save());
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const wxString page = wxString::Format("%zu", i + 1);
        const ToolResult text =
            RunTool({"pdftotext", "-layout", "-f", page, "-l", page, path, "-"});
        // Cuts at the line end or at the form feed pdftotext puts after a page, whichever comes
        // first; with neither, npos keeps the whole output.
        EXPECT_EQ(text.output.substr(0, text.output.find_first_of("\n\f")), cases[i].shown)
            << cases[i].why;
    }
}

}  // namespace
