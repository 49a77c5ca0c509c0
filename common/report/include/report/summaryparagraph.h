// One image's summary block as the PDF report carries it.
#pragma once

#include <wx/string.h>

class PDFReportFile;

/// Text made safe for the report's markup: every character the markup cannot
/// hold (C0 controls but tab, line feed and carriage return; U+FFFE, U+FFFF;
/// surrogates; anything beyond U+10FFFF) becomes "?", then "&", "<" and ">"
/// are escaped, so no field text or file name can break the block.
wxString EscapeForReport(const wxString& text);

/// Sets the report's font for summaries: Courier 12, so that the columns of
/// a summary stay aligned. Call once the report is open.
void UseSummaryFont(PDFReportFile& report);

/// Writes a summary as one plain paragraph: escaped, each line feed a line
/// break, one more line break at its end. False when the document could not
/// lay the block out.
bool WriteSummaryParagraph(PDFReportFile& report, const wxString& summary);
