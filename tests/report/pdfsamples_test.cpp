// A report of real camera summaries, read back page by page: each page holds
// one summary, line for line, with its columns where the text puts them.
#include "exif/loader.h"
#include "exif/record.h"
#include "exif/summary.h"
#include "pdftools.h"
#include "report/pdfreportfile.h"
#include "report/summaryparagraph.h"
#include "reportpage.h"
#include "samples.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include <map>

namespace {

/// The page's text lines rebuilt from where each word stands: in Courier a
/// word's column follows from its left edge.
std::vector<std::string> PageLines(const std::vector<PlacedWord>& words, int page)
{
    std::map<int, std::string> lines;
    int last = -1;
    for (const PlacedWord& word : words) {
        if (word.page != page)
            continue;
        const int line = ReportPage::LineIndex(word);
        const size_t column = ReportPage::Column(word);
        std::string& text = lines[line];
        text.resize(std::max(text.size(), column), ' ');
        text.replace(column, std::string::npos, word.text);
        last = std::max(last, line);
    }
    std::vector<std::string> result;
    for (int line = 0; line <= last; ++line)
        result.push_back(lines[line]);
    return result;
}

std::string TrimmedRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(ReportOfSamples, EachPageReadsBackAsItsSummary)
{
    REQUIRE_SAMPLES();
    REQUIRE_TOOL("pdftotext");
    const wxString samples[] = {"ianare/Canon_40D.jpg", "ianare/long_description.jpg",
                                "ianare/hdr__iphone_hdr_NO.jpg"};
    TempDir dir;
    const wxString path = dir.File("samples.pdf");
    std::vector<wxString> summaries;
    {
        PDFReportFile report;
        ASSERT_TRUE(report.Open(path, wxPORTRAIT, "Vantrell test"));
        report.GetDocument()->SetFont("Courier", "", 12);
        for (const wxString& sample : samples) {
            ExifRecord exif;
            ASSERT_TRUE(LoadExifRecord(SamplePath(sample), exif)) << sample;
            const wxString summary = SummaryText(RenderSummary(exif));
            summaries.push_back(summary);
            EXPECT_TRUE(WriteSummaryParagraph(report, summary));
            if (summaries.size() < std::size(samples))
                report.NewPage();
        }
        report.EndAll();
        ASSERT_TRUE(report.Save());
    }

    const std::vector<PlacedWord> words = ReadWords(path);
    EXPECT_EQ(PdfInfoField(path, "Pages"), "3");
    bool wrapped = false;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(samples[page - 1]);
        const std::vector<std::string> shown = PageLines(words, page);
        const wxArrayString expected =
            wxStringTokenize(summaries[page - 1], "\n", wxTOKEN_RET_EMPTY_ALL);
        ASSERT_GE(expected.size(), 43u);
        size_t next = 0;
        for (const wxString& line : expected) {
            const std::string want = TrimmedRight(line.utf8_string());
            // A line wrapped at the margin is joined again: the spaces at the
            // break hang past the margin, the rest goes on at the left.
            ASSERT_LT(next, shown.size() + (want.empty() ? 1 : 0)) << want;
            std::string joined = next < shown.size() ? shown[next++] : std::string();
            while (joined.size() < want.size() && next < shown.size()) {
                const size_t restStart = want.find_first_not_of(' ', joined.size());
                joined += want.substr(joined.size(), restStart - joined.size()) + shown[next++];
                wrapped = true;
            }
            EXPECT_EQ(joined, want);
        }
    }
    EXPECT_TRUE(wrapped) << "the long description was expected to wrap";
}

}  // namespace
