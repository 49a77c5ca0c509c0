/*
 * Collects EXIF summaries in one PDF report: Open starts the document, WriteImage adds a paragraph
 * per loaded image, and Finish writes the file.
 */
#include "pdfreportoutput.h"

#include <ztfilecommon.h>

bool PdfReportOutput::Open(const wxString& path, const wxString& creator)
{
    m_path = path;
    if (!m_report.Open(path, wxPORTRAIT, creator)) {
        ztFileCommon::OpenFailedMessage(path);
        return false;
    }
    m_report.SetTitle("VANTRELL");
    m_report.SetAuthor(creator);
    m_report.SetSubject("Summary EXIF data from input JPEG files.");
    m_report.GetDocument()->SetFont("Courier", "", 12);
    return true;
}

ImageOutcome PdfReportOutput::WriteImage(int index, int total, const wxString& inputPath)
{
    if (!m_report.GetDocument())
        return ImageOutcome::StopRun;

    wxString text;
    if (!LoadSummary(inputPath, text))
        return ImageOutcome::Skipped;

    // The order matters: escaping ampersands second would damage the entities made for "<", and
    // adding the line breaks earlier would get their tags escaped.
    text = ztFileCommon::EscapeLessThan(ztFileCommon::EscapeAmpersands(text));
    text.Replace("\n", "<br />");
    m_report.BeginParagraph(wxEmptyString);
    m_report.WriteText(text, false);
    m_report.Write("<br />");
    m_report.EndParagraph();
    // The index counts from 0: of 3 images, 0 and 1 are followed by a new page, 2 is not.
    if (index < total - 1)
        m_report.NewPage();
    return ImageOutcome::Extracted;
}

bool PdfReportOutput::Finish()
{
    if (!m_report.GetDocument())
        return true;
    m_report.EndAll();
    if (m_report.Save())
        return true;
    ReportOutputError(m_path);
    return false;
}
