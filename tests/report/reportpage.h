// The report page as its settings define it, for checking where text lands:
// A4 (210 x 297 mm), margins 20 mm left and right and 15 mm top, the
// automatic page break 20 mm above the bottom, lines 4 mm apart, and
// Courier 12, whose characters are all 600/1000 of the font size wide.
#pragma once

#include "pdftools.h"

namespace ReportPage {
constexpr double kLeft = 20;
constexpr double kRight = 210 - 20;
constexpr double kTop = 15;
constexpr double kLineHeight = 4;
constexpr double kBreakAt = 297 - 20;
constexpr double kCharWidth = 0.6 * 12 / kPointsPerMm;

/// Lines numbered from 0 at the top margin: the line box the word sits in.
int LineIndex(const PlacedWord& word);
/// The column of a Courier word, from 0 at the left margin.
size_t Column(const PlacedWord& word);
}  // namespace ReportPage
