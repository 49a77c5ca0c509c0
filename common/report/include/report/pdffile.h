// A PDF document together with the path it is saved to: checks the path,
// sets the document up, adds pages, and saves and releases it.
#pragma once

#include "report/pdfdocument.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <memory>

class PDFFile
{
public:
    PDFFile();
    /// Saves an open document.
    ~PDFFile();
    PDFFile(const PDFFile&) = delete;
    PDFFile& operator=(const PDFFile&) = delete;

    /// Starts a document for `fileName` (A4, millimetres, Helvetica 10, line
    /// height 4, fitted full page in one column, creation date now).
    /// False, with nothing changed, for an empty name, when a document is
    /// already open, or when the path cannot be written (the reason is logged).
    bool Create(const wxString& fileName, int orientation, const wxString& creator);
    /// Writes the open document to its path and releases it; true when there
    /// was nothing to save.
    bool Save();

    /// Document information; ignored while no document is open.
    void SetTitle(const wxString& title);
    void SetAuthor(const wxString& author);
    void SetSubject(const wxString& subject);
    /// Adds a page in the orientation given to Create; false when no document
    /// is open or the page could not be added.
    bool NewPage();

    /// The open document, or null.
    PdfDocument* GetDocument() const { return m_pdf.get(); }

protected:
    std::unique_ptr<PdfDocument> m_pdf;
    wxString m_fileName;
    wxString m_title;
    wxString m_author;
    wxString m_subject;
    wxPaperSize m_paperSize = wxPAPER_A4;
    int m_orientation = wxPORTRAIT;
};
