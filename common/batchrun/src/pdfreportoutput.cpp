#include "pdfreportoutput.h"

#include "exif/summary.h"
#include "files/filemessages.h"
#include "report/summaryparagraph.h"

bool PdfReportOutput::Open(const wxString& path)
{
    m_path = path;
    if (!m_report.Open(path, wxPORTRAIT, m_creator)) {
        LogOpenFailed(path);
        return false;
    }
    m_report.SetTitle("VANTRELL");
    m_report.SetAuthor(m_creator);
    m_report.SetSubject("Summary EXIF data from input JPEG files.");
    UseSummaryFont(m_report);
    return true;
}

ImageOutcome PdfReportOutput::WriteRendered(const wxString&, const std::string& summary)
{
    // The first image takes the report's first page; each later one a new
    // page, so that no page is left empty at the end. Even after a failed
    // block: whatever it left on its page must not run into this summary.
    // A page refused (libharu's limits, memory) stays refused, so the run
    // ends rather than reading every remaining photo to refuse it; the report
    // keeps each image counted so far.
    if (m_pageInUse && !m_report.NewPage()) {
        ReportOutputError(m_path);
        return ImageOutcome::StopRun;
    }
    m_pageInUse = true;

    const bool written = WriteSummaryParagraph(m_report, SummaryText(summary));
    if (!written)
        ReportOutputError(m_path);
    return written ? ImageOutcome::Extracted : ImageOutcome::Skipped;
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
