/*
 * Maps positions to text cells: a line floors within its box, a column rounds to the nearest.
 */
#include "reportpage.h"

#include <cmath>

int ReportPage::LineIndex(const PlacedWord& word)
{
    return static_cast<int>(std::floor((word.yMin - kTop) / kLineHeight));
}

size_t ReportPage::Column(const PlacedWord& word)
{
    return static_cast<size_t>(std::lround((word.xMin - kLeft) / kCharWidth));
}
