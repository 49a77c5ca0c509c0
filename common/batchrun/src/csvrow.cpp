/*
 * Turns one photo's record into a row of spreadsheet cells, and names the columns to match. Names
 * and cells are built by separate loops in the same order: the path, the summary lines, then the
 * table of plain numbers, so a change to one loop needs the same change in the other. The CSV
 * functions take these lists, guard the text that comes from outside, and leave quoting and the
 * line end to AppendCsvRow.
 */
#include "batchrun/csvrow.h"

#include "csvtext.h"

#include "exif/record.h"
#include "exif/summarylines.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace {

using Number = std::optional<double>;

/// A position only with both coordinates and their reference letters, so a
/// map never gets half of one or a guessed hemisphere.
bool HasPosition(const ExifGpsInfo& gps)
{
    return gps.latitudeRead && gps.longitudeRead && (gps.latRef == 'N' || gps.latRef == 'S') &&
           (gps.lonRef == 'E' || gps.lonRef == 'W');
}

/// Degrees signed by the reference: negative south and west.
double Signed(double degrees, bool negative)
{
    // The stored sign is dropped first, so the reference alone decides: 33.5 and -33.5 both give
    // -33.5 for S and 33.5 for N.
    return negative ? -std::fabs(degrees) : std::fabs(degrees);
}

/// 0 is the record's "not stored" for these values.
Number UnlessZero(double value)
{
    return value != 0.0 ? Number(value) : std::nullopt;
}

struct NumberColumn
{
    const char* name;
    Number (*value)(const ExifRecord& record);
};

const NumberColumn kNumberColumns[] = {
    {"Latitude",
     [](const ExifRecord& r) {
         return HasPosition(r.gps) ? Number(Signed(r.gps.latitude, r.gps.latRef == 'S'))
                                   : std::nullopt;
     }},
    {"Longitude",
     [](const ExifRecord& r) {
         return HasPosition(r.gps) ? Number(Signed(r.gps.longitude, r.gps.lonRef == 'W'))
                                   : std::nullopt;
     }},
    // The parser has already made an altitude below sea level negative.
    {"Altitude (m)",
     [](const ExifRecord& r) {
         return r.gps.altitudeRead ? Number(r.gps.altitude) : std::nullopt;
     }},
    {"Exposure time (s)", [](const ExifRecord& r) { return UnlessZero(r.exposureTime); }},
    {"F-number", [](const ExifRecord& r) { return UnlessZero(r.fNumber); }},
    {"ISO", [](const ExifRecord& r) { return UnlessZero(r.isoSpeed); }},
    {"Focal length (mm)", [](const ExifRecord& r) { return UnlessZero(r.focalLength); }},
};

// A row added to the table without raising the shared count stops the build here.
static_assert(std::size(kNumberColumns) == kPlainNumberColumnCount);
constexpr size_t kColumnCount = 1 + kSummaryLineCount + kPlainNumberColumnCount;

}  // namespace

std::vector<std::string> SpreadsheetColumnNames()
{
    std::vector<std::string> names;
    names.reserve(kColumnCount);
    names.push_back("Path");
    for (int line = 0; line < kSummaryLineCount; ++line)
        names.push_back(SummaryLineName(line));
    for (const NumberColumn& column : kNumberColumns)
        names.push_back(column.name);
    return names;
}

std::vector<std::string> SpreadsheetPhotoCells(const std::string& pathUtf8,
                                               const ExifRecord& record)
{
    std::vector<std::string> cells;
    cells.reserve(kColumnCount);
    cells.push_back(pathUtf8);
    for (int line = 0; line < kSummaryLineCount; ++line) {
        // The cell is added before its value is known, so a line that appends nothing still holds
        // its column.
        cells.emplace_back();
        AppendSummaryValue(record, line, cells.back());
    }
    for (const NumberColumn& column : kNumberColumns) {
        const Number number = column.value(record);
        // A missing number becomes an empty cell, not a skipped one, which would shift later
        // numbers left.
        cells.push_back(number ? PlainNumber(*number) : std::string());
    }
    return cells;
}

std::string CsvHeaderRow()
{
    std::string row;
    AppendCsvRow(row, SpreadsheetColumnNames());
    return row;
}

std::string CsvPhotoRow(const std::string& pathUtf8, const ExifRecord& record)
{
    std::vector<std::string> cells = SpreadsheetPhotoCells(pathUtf8, record);
    // Guarded before quoting: the path "=a,b.jpg" becomes "'=a,b.jpg", and its comma then gets the
    // field quoted.
    cells[0] = FormulaSafe(cells[0]);
    // The plain numbers stay unguarded, so a latitude of -33.5 is still read as a number.
    for (int line = 0; line < kSummaryLineCount; ++line)
        if (SummaryLineShowsPhotoText(line))
            cells[1 + line] = FormulaSafe(cells[1 + line]);
    std::string row;
    AppendCsvRow(row, cells);
    return row;
}
