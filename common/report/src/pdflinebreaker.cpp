/*
 * Text is flattened into one array of measured glyphs, which a greedy loop cuts into index ranges
 * and MakeLine turns back into styled runs. Working on glyphs lets a word span several runs
 * without a break where the style changes. The ranges follow each other without gaps, so each byte
 * lands in exactly one line, and text without glyphs gives no lines.
 */
#include "pdflinebreaker.h"

#include <utility>

namespace {

// Widths are sums of font metrics; this absorbs their rounding.
constexpr double kTolerance = 1e-6;

struct Glyph
{
    size_t run;
    unsigned char code;
    double width;
};

bool IsSpace(const Glyph& glyph)
{
    return glyph.code == ' ';
}

TextLine MakeLine(const std::vector<StyledRun>& runs, const std::vector<Glyph>& glyphs,
                  size_t begin, size_t end)
{
    TextLine line;
    double width = 0;
    int spaces = 0;
    for (size_t i = begin; i < end; ++i) {
        const Glyph& glyph = glyphs[i];
        // The empty test comes first, so glyphs[i - 1] is not read for the line's first glyph.
        if (line.runs.empty() || glyph.run != glyphs[i - 1].run)
            line.runs.push_back({runs[glyph.run].style, {}});
        line.runs.back().bytes += static_cast<char>(glyph.code);
        width += glyph.width;
        if (IsSpace(glyph))
            ++spaces;
        else {
            // Updated at visible glyphs only: with widths of 5, "a b " ends with width 15,
            // innerSpaces 1 and advance 20.
            line.width = width;
            line.innerSpaces = spaces;
        }
    }
    line.advance = width;
    return line;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<StyledRun>& runs, double firstWidth,
                                 double fullWidth, const CharWidth& charWidth)
{
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r)
        for (char byte : runs[r].bytes) {
            const auto code = static_cast<unsigned char>(byte);
            glyphs.push_back({r, code, charWidth(runs[r].style, code)});
        }

    std::vector<std::pair<size_t, size_t>> ranges;
    bool lineBegun = firstWidth < fullWidth - kTolerance;
    double available = firstWidth;
    size_t start = 0;
    size_t afterLastSpace = 0;  // 0: no space on this line yet
    double used = 0;
    for (size_t i = 0; i < glyphs.size();) {
        const Glyph& glyph = glyphs[i];
        if (IsSpace(glyph) || used + glyph.width <= available + kTolerance) {
            used += glyph.width;
            ++i;
            if (IsSpace(glyph))
                afterLastSpace = i;
            continue;
        }
        size_t end;
        // With widths of 10 and 50 available, "aaa bbb" overflows at its second b and the line
        // ends at 4, after the space. A value left from an earlier line is never beyond start, so
        // it needs no reset.
        if (afterLastSpace > start)
            end = afterLastSpace;
        else if (lineBegun)
            end = start;  // the word moves to a line of its own
        else if (i > start)
            end = i;  // a word longer than a whole line
        else {
            used += glyph.width;  // a character wider than a line still has to go somewhere
            ++i;
            continue;
        }
        ranges.emplace_back(start, end);
        start = end;
        used = 0;
        // i does not go back: the glyphs from start to i move to the new line, so their width is
        // counted before glyph i is tried again.
        for (size_t k = start; k < i; ++k)
            used += glyphs[k].width;
        lineBegun = false;
        available = fullWidth;
    }
    if (start < glyphs.size())
        ranges.emplace_back(start, glyphs.size());

    std::vector<TextLine> lines;
    for (const auto& [begin, end] : ranges)
        lines.push_back(MakeLine(runs, glyphs, begin, end));
    return lines;
}
