// The PDF report: a PDFFile with a paragraph writer. Markup is collected
// while a paragraph is open and handed to the document as one balanced block.
#pragma once

#include "report/pdffile.h"

class PDFReportFile : public PDFFile
{
public:
    PDFReportFile();
    /// Closes the report, saving an open document.
    ~PDFReportFile();

    /// Create, then margins 20 mm left and right, 15 mm top, and the first
    /// page. False, with no document open, when any of it fails.
    bool Open(const wxString& fileName, int orientation, const wxString& creator);
    /// Appends markup, unchanged; outside a paragraph it is handed over at
    /// once. False when a block handed over could not be laid out (or there
    /// is no document to take it).
    bool Write(const wxString& markup);
    /// Ends an open paragraph and opens one in the named style: "red", "mid",
    /// "midred", "top", "ver", "8", "note", "12", or plain for any other name.
    void BeginParagraph(const wxString& style);
    /// `text` must already be escaped for the markup.
    void WriteText(const wxString& text, bool bold);
    /// Hands the paragraph over; false when it could not be laid out.
    bool EndParagraph();
    /// Ends whatever is open and hands everything pending over.
    void EndAll();
    /// Finishes pending markup, then saves and releases the document. Always
    /// true; to learn whether the file was written, call EndAll and Save first.
    bool Close();

private:
    bool m_inParagraph = false;
    wxString m_buffer;
    bool m_fontOpen = false;
    bool m_boldOpen = false;
};
