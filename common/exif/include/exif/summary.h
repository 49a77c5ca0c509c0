// The summary renderer: a record as the 43-line block every text output and
// the PDF report show.
#pragma once

#include <wx/string.h>

#include <string>

struct ExifRecord;

/// The 43-line summary block as UTF-8, each line ended by a line feed.
std::string RenderSummary(const ExifRecord& record);

/// A block RenderSummary gave, as a wxString (for the PDF report).
wxString SummaryText(const std::string& utf8);
