/*
 * Ties one PdfDocument to the path it will be written to. Create checks the path and applies the
 * defaults, pages and information are then added, and Save writes and releases the document. The
 * other methods take a null m_pdf to mean that none is open.
 */
#include "report/pdffile.h"

#include "report/creationtime.h"

#include "files/filechecks.h"

#include <wx/filename.h>

PDFFile::PDFFile() = default;

PDFFile::~PDFFile()
{
    Save();
}

bool PDFFile::Create(const wxString& fileName, int orientation, const wxString& creator)
{
    if (fileName.empty() || m_pdf)
        return false;
    if (!CanWriteFile(wxFileName(fileName, wxPATH_NATIVE)))
        return false;
    auto pdf = std::make_unique<PdfDocument>(orientation);
    if (!pdf->IsOk())
        return false;

    // Members change only from here on, once every check has passed.
    m_fileName = fileName;
    m_orientation = orientation;
    m_pdf = std::move(pdf);
    if (!creator.empty())
        m_pdf->SetCreator(creator);
    // libharu writes dates and numbers itself, whatever the user's locale.
    m_pdf->SetCreationDate(wxDateTime(DocumentCreationTime()));
    m_pdf->SetDisplayFullPageContinuous();
    m_pdf->SetFont("Helvetica", "", 10);
    m_pdf->SetLineHeight(4.0);
    return true;
}

bool PDFFile::Save()
{
    bool saved = true;
    if (!m_fileName.empty() && m_pdf)
        saved = m_pdf->SaveAsFile(m_fileName);
    // Released even when writing failed, so a save cannot be retried, and the destructor's Save
    // then finds nothing to do.
    m_fileName.clear();
    m_pdf.reset();
    return saved;
}

void PDFFile::SetTitle(const wxString& title)
{
    if (!m_pdf)
        return;
    m_title = title;
    m_pdf->SetTitle(title);
}

void PDFFile::SetAuthor(const wxString& author)
{
    if (!m_pdf)
        return;
    m_author = author;
    m_pdf->SetAuthor(author);
}

void PDFFile::SetSubject(const wxString& subject)
{
    if (!m_pdf)
        return;
    m_subject = subject;
    m_pdf->SetSubject(subject);
}

bool PDFFile::NewPage()
{
    return m_pdf && m_pdf->AddPage(m_orientation, m_paperSize);
}
