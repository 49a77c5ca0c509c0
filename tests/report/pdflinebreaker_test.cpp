/*
 * Feeds styled text to the line breaker and compares the lines it returns. A measuring function
 * that makes each character one unit wide stands in for real fonts, so the widths in the cases can
 * be counted by hand. Further tests check that styles survive a break and how trailing spaces are
 * measured.
 */
#include "pdflinebreaker.h"

#include <gtest/gtest.h>

namespace {

// Every character one unit wide, so widths are character counts.
double UnitWidth(const TextStyle&, unsigned char)
{
    return 1;
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines)
{
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        std::string text;
        for (const StyledRun& run : line.runs)
            text += run.bytes;
        texts.push_back(text);
    }
    return texts;
}

// The first width is the room left on a line already begun; the full width holds for the lines
// after it.
struct BreakCase
{
    const char* text;
    double firstWidth;
    double fullWidth;
    std::vector<std::string> lines;
    const char* why;
};

// In the second case "aaa bbb" fills all 7 units and the space after it hangs, so the first line
// carries 8 characters.
const BreakCase kBreakCases[] = {
    {"a  b   c", 10, 10, {"a  b   c"}, "spaces are kept"},
    {"aaa bbb ccc", 7, 7, {"aaa bbb ", "ccc"}, "breaks after the last space that fits"},
    {"aaa bbb", 7, 7, {"aaa bbb"}, "a line that fills the width exactly stays whole"},
    {"abcd     efg", 4, 4, {"abcd     ", "efg"}, "spaces at a break hang past the margin"},
    {"abcdefghij",
     4,
     4,
     {"abcd", "efgh", "ij"},
     "a word longer than a line breaks at the last character"},
    {"ab cdefghij", 4, 4, {"ab ", "cdef", "ghij"}, "then the long word breaks by character"},
    {"abc def", 2, 10, {"", "abc def"}, "a word that misses the rest of a begun line moves down"},
    {"a bcdef", 3, 10, {"a ", "bcdef"}, "what fits the rest of a begun line stays there"},
    {"  x", 10, 10, {"  x"}, "leading spaces are kept"},
};

TEST(LineBreaker, BreaksAtSpacesOrInsideOverlongWords)
{
    for (const BreakCase& c : kBreakCases) {
        const auto lines =
            BreakLines({{TextStyle{}, c.text}}, c.firstWidth, c.fullWidth, UnitWidth);
        EXPECT_EQ(LineTexts(lines), c.lines) << c.why;
    }
}

TEST(LineBreaker, KeepsStylesAcrossTheBreak)
{
    TextStyle plain, bold;
    bold.bold = true;
    // The word "cde" spans both styles. "ab cde" needs 6 units of 5, so the word moves down whole,
    // and "cde f" then fills the second line exactly.
    const auto lines = BreakLines({{plain, "ab c"}, {bold, "de f"}}, 5, 5, UnitWidth);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_EQ(lines[0].runs[0].bytes, "ab ");
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].bytes, "c");
    EXPECT_FALSE(lines[1].runs[0].style.bold);
    EXPECT_EQ(lines[1].runs[1].bytes, "de f");
    EXPECT_TRUE(lines[1].runs[1].style.bold);
}

TEST(LineBreaker, MeasuresWithoutTheHangingSpaces)
{
    const auto lines = BreakLines({{TextStyle{}, "a b c  "}}, 20, 20, UnitWidth);
    ASSERT_EQ(lines.size(), 1u);
    // The two trailing spaces count in the advance of 7 but not in the width of 5. Only the two
    // spaces between letters are inner ones.
    EXPECT_EQ(lines[0].width, 5);
    EXPECT_EQ(lines[0].advance, 7);
    EXPECT_EQ(lines[0].innerSpaces, 2);
}

}  // namespace
