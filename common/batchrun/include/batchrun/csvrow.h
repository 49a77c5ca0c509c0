// One photo as a spreadsheet row: its path, the value of each summary line as
// the block shows it, and plain numbers a spreadsheet can sort, filter and
// put on a map.
#pragma once

#include <string>

struct ExifRecord;

/// The header row: "Path", the 43 summary labels without padding and colon,
/// then the plain-number columns, ended by CR LF.
std::string CsvHeaderRow();

/// The row of one photo, ended by CR LF. pathUtf8: the input's full path.
/// The path and every value that begins with the photo's own text pass the
/// formula guard; a plain number is empty where the photo holds no value.
std::string CsvPhotoRow(const std::string& pathUtf8, const ExifRecord& record);
