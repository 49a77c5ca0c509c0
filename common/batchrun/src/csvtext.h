// The pieces of a CSV spreadsheet (RFC 4180) that know nothing of photos:
// rows of quoted fields, the formula guard and plain numbers.
#pragma once

#include <string>
#include <vector>

/// Appends one row: the fields separated by commas, ended by CR LF. A field
/// holding a comma, a double quote, CR or LF is put in double quotes with its
/// own quotes doubled; any other field is written as it is.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

/// Text from a photo or its name made safe to open in a spreadsheet program:
/// an apostrophe goes before it when its first character other than a space
/// is =, +, -, @, a tab or a CR, so that no formula a stranger wrote runs.
/// @note Only for such text: the program's own formatting ("-0.7 EV") would
/// be changed for nothing.
std::string FormulaSafe(const std::string& text);

/// A number the way spreadsheets read it: fixed notation with "." and at most
/// 6 decimals, trailing zeros removed, never exponential; empty for infinity
/// and NaN.
std::string PlainNumber(double value);
