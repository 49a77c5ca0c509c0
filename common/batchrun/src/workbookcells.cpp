/*
 * Turns a row's cells into one string and back, and judges cell text before it is written to a
 * sheet. PackCells and UnpackCells are a pair: the second relies on the exact layout the first
 * produces. The parsers return nothing for text they do not accept, so WorkbookOutput::WriteCell
 * can tell a typed value from plain text, and FittedToCell handles the text that stays a string.
 * The functions keep no state between calls.
 */
#include "workbookcells.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

std::string PackCells(const std::vector<std::string>& cells)
{
    std::string packed;
    for (const std::string& cell : cells) {
        // Four bytes of length in the machine's own byte order, then the cell: "ab" and "" take 4
        // + 2 + 4 + 0 = 10 bytes, so an empty cell keeps its place in the row.
        const uint32_t size = static_cast<uint32_t>(cell.size());
        packed.append(reinterpret_cast<const char*>(&size), sizeof size);
        packed += cell;
    }
    return packed;
}

std::vector<std::string> UnpackCells(const std::string& packed)
{
    std::vector<std::string> cells;
    size_t at = 0;
    uint32_t size = 0;
    while (at + sizeof size <= packed.size()) {
        // Copied, not cast: after a cell of odd length the next length lies at an unaligned
        // address.
        std::memcpy(&size, packed.data() + at, sizeof size);
        at += sizeof size;
        cells.push_back(packed.substr(at, size));
        at += size;
    }
    return cells;
}

namespace {

// Signs and spaces are refused too. After false, value may hold the digits read so far.
bool ReadDigits(const std::string& text, size_t at, size_t count, int& value)
{
    if (at + count > text.size())
        return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The month must already be known to be 1 to 12, as it indexes the table. 1900 has 28 days in
// February, 2000 has 29.
int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<CalendarTime> ParseExifDateTime(const std::string& text)
{
    CalendarTime t{};
    // The length is tested first, which makes the fixed positions after it valid to read.
    const bool separators = text.size() == 19 && text[4] == text[7] &&
                            (text[4] == ':' || text[4] == '-') && text[10] == ' ' &&
                            text[13] == ':' && text[16] == ':';
    if (!separators || !ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) ||
        !ReadDigits(text, 8, 2, t.day) || !ReadDigits(text, 11, 2, t.hour) ||
        !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second))
        return std::nullopt;
    // Spreadsheet dates begin in 1900.
    if (t.year < 1900 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::optional<double> ParsePlainNumber(const std::string& text)
{
    double value = 0;
    // from_chars, unlike strtod, ignores the locale.
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12 m" stops after "12" and gives nothing.
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FittedToCell(const std::string& text)
{
    // No more bytes than the limit: no more characters either, and no scan.
    if (text.size() <= kCellCharacterLimit)
        return text;
    // A character starts at every byte that is no continuation byte.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    // Of 32768 letters, the one at index 32766 is number 32767 and another follows: 32766 letters
    // and the ellipsis remain.
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!startsCharacter(text[at]))
            continue;
        // The limit's last character is the ellipsis: it takes the place
        // of the character that starts here and all that follow.
        if (++characters == kCellCharacterLimit &&
            std::any_of(text.begin() + at + 1, text.end(), startsCharacter))
            return text.substr(0, at) + "\u2026";
    }
    return text;
}
