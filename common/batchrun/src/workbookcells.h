// The pieces of a workbook row that know nothing of the library: cells
// packed into one string (a rendered photo travels as one), and the summary's
// date-time text read as a calendar date.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// Cells packed with their lengths, so any byte may be in them.
std::string PackCells(const std::vector<std::string>& cells);
/// The cells of PackCells, in order.
std::vector<std::string> UnpackCells(const std::string& packed);

struct CalendarTime
{
    int year, month, day, hour, minute, second;
};

/// "YYYY:MM:DD HH:MM:SS" (also with "-" between the date's parts) as a valid
/// date and time from 1900 on; nothing for any other text, an impossible
/// date (February 30th) or a time past 23:59:59.
std::optional<CalendarTime> ParseExifDateTime(const std::string& text);

/// A plain number's text as its value; nothing for empty or other text.
std::optional<double> ParsePlainNumber(const std::string& text);

/// The most characters a cell holds, counted as the library counts them:
/// UTF-8 sequences, each one character.
constexpr size_t kCellCharacterLimit = 32767;

/// text cut to fit a cell: unchanged when it fits, otherwise its first
/// characters up to the limit, the last being "…". Never cut inside a
/// UTF-8 sequence.
std::string FittedToCell(const std::string& text);
