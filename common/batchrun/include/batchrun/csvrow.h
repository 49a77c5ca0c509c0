// One photo as a spreadsheet row: its path, the value of each summary line as
// the block shows it, and plain numbers a spreadsheet can sort, filter and
// put on a map.
#pragma once

#include <string>
#include <vector>

struct ExifRecord;

/// The spreadsheet's column names: "Path", the 43 summary labels without
/// padding and colon, then the plain-number columns.
std::vector<std::string> SpreadsheetColumnNames();

/// Number of plain-number columns, the last columns of a row.
constexpr int kPlainNumberColumnCount = 7;

/// One photo's cells as they are, unguarded: its path, each summary value,
/// then each plain number (empty where the photo holds none).
std::vector<std::string> SpreadsheetPhotoCells(const std::string& pathUtf8,
                                               const ExifRecord& record);

/// The header row: "Path", the 43 summary labels without padding and colon,
/// then the plain-number columns, ended by CR LF.
std::string CsvHeaderRow();

/// The row of one photo, ended by CR LF. pathUtf8: the input's full path.
/// The path and every value that begins with the photo's own text pass the
/// formula guard; a plain number is empty where the photo holds no value.
std::string CsvPhotoRow(const std::string& pathUtf8, const ExifRecord& record);
