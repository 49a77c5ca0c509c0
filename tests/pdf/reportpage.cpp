/*
 * Turns the measured position of a word back into a line and column of the report's text grid, and
 * writes a summary as one paragraph.
 */
#include "reportpage.h"

#include "pdfreportfile.h"
#include "ztfilecommon.h"

#include <cmath>

int ReportPage::LineIndex(const PlacedWord& word)
{
    return static_cast<int>(std::floor((word.yMin - kTop) / kLineHeight));
}

size_t ReportPage::Column(const PlacedWord& word)
{
    return static_cast<size_t>(std::lround((word.xMin - kLeft) / kCharWidth));
}

void WriteSummary(PDFReportFile& report, const wxString& summary)
{
    wxString markup = ztFileCommon::EscapeLessThan(ztFileCommon::EscapeAmpersands(summary));
    // Line feeds become breaks only after escaping, so the < of the added tags survives.
    markup.Replace("\n", "<br />");
    report.BeginParagraph("");
    report.WriteText(markup, false);
    report.Write("<br />");
    report.EndParagraph();
}
