#include "report/summaryparagraph.h"

#include "report/pdfreportfile.h"

#include "files/markupescaping.h"

namespace {

// The characters an XML document may hold; the markup reader refuses the
// whole block for any other.
bool MarkupCanCarry(wxUniChar::value_type code)
{
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

}  // namespace

wxString EscapeForReport(const wxString& text)
{
    // "?" is also what the report shows for characters outside Windows-1252.
    wxString carried;
    carried.reserve(text.length());
    for (const wxUniChar ch : text)
        carried += MarkupCanCarry(ch.GetValue()) ? ch : wxUniChar('?');
    wxString escaped = EscapeLessThan(EscapeAmpersands(carried));
    // The file utilities leave ">" alone; here it could close a "]]>".
    escaped.Replace(">", "&gt;");
    return escaped;
}

bool WriteSummaryParagraph(PDFReportFile& report, const wxString& summary)
{
    wxString markup = EscapeForReport(summary);
    markup.Replace("\n", "<br />");
    report.BeginParagraph(wxEmptyString);
    report.WriteText(markup, false);
    report.Write("<br />");
    return report.EndParagraph();
}

void UseSummaryFont(PDFReportFile& report)
{
    report.GetDocument()->SetFont("Courier", "", 12);
}
