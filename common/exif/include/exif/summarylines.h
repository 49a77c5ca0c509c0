// The 43 lines of the summary block one at a time: each line's label and its
// value text. The block is these lines joined; outputs that show the values
// apart (a spreadsheet row) take them from here, so the two never differ.
#pragma once

#include <string>

struct ExifRecord;

/// Number of lines of the summary block.
constexpr int kSummaryLineCount = 43;

/// The label of line 0 to 42 as the block shows it: padded to 21 characters,
/// then ": " ("Filename             : ").
const char* SummaryLineLabel(int line);

/// The label without its padding and colon ("Filename", "Flash used?").
std::string SummaryLineName(int line);

/// True when the line's value begins with text taken from the photo or its
/// name (the record's text fields, the GPS date stamp) rather than with the
/// program's own formatting.
bool SummaryLineShowsPhotoText(int line);

/// Appends the value text of a line, as UTF-8, exactly as the block shows it
/// after the label's ": " (without the line feed).
void AppendSummaryValue(const ExifRecord& record, int line, std::string& utf8);
