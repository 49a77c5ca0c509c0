// Breaks styled text into lines that fit between the margins. Spaces are
// kept as they are; a line breaks after its last space, and a word longer
// than a whole line breaks at the last character that fits.
#pragma once

#include "pdfmarkup.h"

#include <functional>
#include <string>
#include <vector>

/// Text in one style, as the font's single-byte codes.
struct StyledRun
{
    TextStyle style;
    std::string bytes;
};

struct TextLine
{
    std::vector<StyledRun> runs;
    double width = 0;     ///< without the spaces at its end, which hang past the margin
    double advance = 0;   ///< with them: where the next text on this line would start
    int innerSpaces = 0;  ///< spaces before its last visible character
};

/// Width of one character code in the given style.
using CharWidth = std::function<double(const TextStyle&, unsigned char)>;

/// The first line has `firstWidth` left (the rest of a line already begun),
/// every further line `fullWidth`. The first line comes back empty when the
/// text's first word does not fit into a shorter `firstWidth`.
std::vector<TextLine> BreakLines(const std::vector<StyledRun>& runs, double firstWidth,
                                 double fullWidth, const CharWidth& charWidth);
