// Where the report's text lands on the page, read back with pdftotext -bbox.
#include "pdftools.h"
#include "report/pdfreportfile.h"
#include "report/summaryparagraph.h"
#include "reportpage.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace ReportPage;

// Rounded down, since a character or line that fits only in part goes to the next line or page.
// The tests derive their break points from these two values.
const int kCharsPerLine = static_cast<int>(std::floor((kRight - kLeft) / kCharWidth));
const int kLinesPerPage = static_cast<int>(std::floor((kBreakAt - kTop) / kLineHeight));
// pdftotext prints coordinates with limited precision.
constexpr double kSlack = 0.05;

// Opens a report in a temporary folder and reads its words back after closing. The member order
// matters: path is built from dir, and report, which saves when destroyed, goes before the folder
// does.
class ReportLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TOOL("pdftotext");
        ASSERT_TRUE(report.Open(path, wxPORTRAIT, "Vantrell test"));
        // With a fixed-pitch font, column n starts at kLeft + n * kCharWidth, which the checks on
        // xMin rely on.
        report.GetDocument()->SetFont("Courier", "", 12);
    }

    // The words come from the saved file, so the report is closed first and a test must have
    // written everything by then.
    std::vector<PlacedWord> Finish()
    {
        report.Close();
        return ReadWords(path);
    }

    TempDir dir;
    wxString path = dir.File("layout.pdf");
    PDFReportFile report;
};

TEST_F(ReportLayout, ASummaryOf44LinesFillsOnePageLine4MmBelowLine)
{
    wxString summary;
    for (int i = 0; i < 44; ++i)
        summary += wxString::Format("Line%02d      : value%02d\n", i, i);
    EXPECT_TRUE(WriteSummaryParagraph(report, summary));
    const std::vector<PlacedWord> words = Finish();

    // Each line gives three words, the label, the colon and the value, so line i starts at index 3
    // * i.
    ASSERT_EQ(words.size(), 44u * 3);
    for (int i = 0; i < 44; ++i) {
        const PlacedWord& label = words[3 * i];
        const PlacedWord& colon = words[3 * i + 1];
        const PlacedWord& value = words[3 * i + 2];
        SCOPED_TRACE(label.text);
        EXPECT_EQ(label.page, 1);
        EXPECT_EQ(label.text, wxString::Format("Line%02d", i).utf8_string());
        // Every glyph box lies inside its 4 mm line box, counted from the top margin.
        EXPECT_GE(label.yMin, kTop + kLineHeight * i - kSlack);
        EXPECT_LE(label.yMax, kTop + kLineHeight * (i + 1) + kSlack);
        // Measured from the first word, because a glyph box begins somewhere inside its line box
        // and not exactly at the line's top.
        EXPECT_NEAR(label.yMin, words[0].yMin + kLineHeight * i, kSlack);
        // Runs of spaces are kept, so the columns stay aligned.
        EXPECT_NEAR(label.xMin, kLeft, kSlack);
        // "Line07" and six spaces take columns 0 to 11, which puts the colon in column 12 and,
        // after one more space, the value in column 14.
        EXPECT_NEAR(colon.xMin, kLeft + 12 * kCharWidth, kSlack);
        EXPECT_NEAR(value.xMin, kLeft + 14 * kCharWidth, kSlack);
    }
}

TEST_F(ReportLayout, LongLinesWrapAtTheRightMargin)
{
    wxString words;
    for (int i = 0; i < 20; ++i)
        words += "word ";
    EXPECT_TRUE(WriteSummaryParagraph(report, words + "\n" + wxString('x', 100) + "\n"));
    const std::vector<PlacedWord> placed = Finish();

    // "word " is five characters: as many whole words as fit, then the rest.
    const int wordsOnFirstLine = (kCharsPerLine + 1) / 5;
    std::map<int, int> wordsPerLine;
    for (const PlacedWord& word : placed) {
        EXPECT_LE(word.xMax, kRight + kSlack) << word.text;
        ++wordsPerLine[LineIndex(word)];
    }
    // The space after the last word may hang past the margin, so n words need 5n - 1 columns. With
    // 72 columns, for example, (72 + 1) / 5 gives 14 words, leaving 6 for the second line.
    EXPECT_EQ(wordsPerLine[0], wordsOnFirstLine);
    EXPECT_EQ(wordsPerLine[1], 20 - wordsOnFirstLine);

    // A word longer than a line breaks at the last character that fits.
    ASSERT_GE(placed.size(), 2u);
    // The 100 x's must fill more than one line but no more than two, so that their pieces are
    // exactly the last two words.
    const PlacedWord& head = placed[placed.size() - 2];
    const PlacedWord& tail = placed.back();
    EXPECT_EQ(head.text, std::string(kCharsPerLine, 'x'));
    EXPECT_EQ(tail.text, std::string(100 - kCharsPerLine, 'x'));
    EXPECT_EQ(LineIndex(head), 2);
    EXPECT_EQ(LineIndex(tail), 3);
    EXPECT_NEAR(tail.xMin, kLeft, kSlack);
}

TEST_F(ReportLayout, TextLongerThanAPageContinuesAtTheTopOfTheNext)
{
    wxString rows;
    for (int i = 0; i < 100; ++i)
        rows += wxString::Format("Row%03d\n", i);
    EXPECT_TRUE(WriteSummaryParagraph(report, rows));
    const std::vector<PlacedWord> words = Finish();

    ASSERT_EQ(words.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        const PlacedWord& word = words[i];
        const int expectedPage = i < kLinesPerPage ? 1 : 2;
        const int expectedLine = i < kLinesPerPage ? i : i - kLinesPerPage;
        EXPECT_EQ(word.page, expectedPage) << word.text;
        EXPECT_NEAR(word.yMin, words[0].yMin + kLineHeight * expectedLine, kSlack) << word.text;
    }
}

TEST_F(ReportLayout, EscapedAndForeignCharactersArriveAsCharacters)
{
    EXPECT_TRUE(WriteSummaryParagraph(report, wxString::FromUTF8("A & B < C &amp; D Ren\xc3\xa9"
                                                                 "e \xe4\xb8\xad\n")));
    const std::vector<PlacedWord> words = Finish();

    std::vector<std::string> texts;
    for (const PlacedWord& word : words)
        texts.push_back(word.text);
    // The &amp; already in the input arrives as a single &, so it was not escaped a second time.
    // The accented letter exists in the PDF's encoding; the Chinese character does not and prints
    // as a question mark.
    const std::vector<std::string> expected = {"A",
                                               "&",
                                               "B",
                                               "<",
                                               "C",
                                               "&",
                                               "D",
                                               "Ren\xc3\xa9"
                                               "e",
                                               "?"};
    EXPECT_EQ(texts, expected);
}

TEST_F(ReportLayout, PagesAddedBetweenSummariesStartAtTheTopMargin)
{
    EXPECT_TRUE(WriteSummaryParagraph(report, "first\n"));
    report.NewPage();
    EXPECT_TRUE(WriteSummaryParagraph(report, "second\n"));
    const std::vector<PlacedWord> words = Finish();

    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].page, 1);
    EXPECT_EQ(words[1].page, 2);
    EXPECT_NEAR(words[1].yMin, words[0].yMin, kSlack);
    // The new page starts on its first line, whatever the height reached on the page before.
    EXPECT_EQ(LineIndex(words[1]), 0);
}

}  // namespace
