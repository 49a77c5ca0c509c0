// Output type "one PDF report for all images": one summary per A4 page, in
// Courier so that the columns stay aligned.
#pragma once

#include "batchoutput.h"

#include "report/pdfreportfile.h"

class PdfReportOutput : public BatchOutput
{
public:
    /// creator: the program with its version, the report's author and creator.
    explicit PdfReportOutput(const wxString& creator) : m_creator(creator) {}

    /// Creates the report with its document information; false (after
    /// logging why) when it cannot. A report that failed to open takes no
    /// image and ends the run.
    bool Open(const wxString& path);

    /// An image that cannot get a page of its own is an output error, not
    /// counted, and ends the run.
    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    bool TakesImages() const override { return m_report.GetDocument() != nullptr; }
    /// Saves the report, and says whether it reached the disk.
    bool Finish() override;

private:
    const wxString m_creator;
    PDFReportFile m_report;
    wxString m_path;
    bool m_pageInUse = false;  ///< an image was put on the current page
};
