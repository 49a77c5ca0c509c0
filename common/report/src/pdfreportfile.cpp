/*
 * Markup gathers in m_buffer while a paragraph is open and goes to the document as one block when
 * it ends, since a block has to be well-formed on its own. Outside a paragraph, Write passes its
 * text on at once. BeginParagraph and EndParagraph share the flags that say which tags are still
 * open. Closing or destroying the report ends pending markup first and then saves.
 */
#include "report/pdfreportfile.h"

#include <wx/log.h>

namespace {

struct ParagraphStyle
{
    const char* name;
    const char* opening;
    bool fontOpen;
    bool boldOpen;
};

// The flags must match the tags in the opening, because EndParagraph closes by them: "top" opens a
// font and a bold element, so both are true.
constexpr ParagraphStyle kParagraphStyles[] = {
    {"red", "<p><font color=\"red\">", true, false},
    {"mid", "<p align=\"center\">", false, false},
    {"midred", "<p align=\"center\"><font color=\"red\">", true, false},
    {"top", "<p align=\"center\"><font size=\"12\"><b>", true, true},
    {"ver", "<p><font size=\"8\">", true, false},
    {"8", "<p><font size=\"8\">", true, false},
    {"note", "<p align=\"justify\"><font size=\"8\">", true, false},
    {"12", "<p><font size=\"12\">", true, false},
};

constexpr ParagraphStyle kPlainParagraph = {"", "<p>", false, false};

const ParagraphStyle& FindParagraphStyle(const wxString& name)
{
    for (const ParagraphStyle& style : kParagraphStyles)
        if (name == style.name)
            return style;
    return kPlainParagraph;
}

}  // namespace

PDFReportFile::PDFReportFile() = default;

PDFReportFile::~PDFReportFile()
{
    Close();
}

bool PDFReportFile::Open(const wxString& fileName, int orientation, const wxString& creator)
{
    if (!Create(fileName, orientation, creator))
        return false;
    m_pdf->SetMargins(20, 15, -1);
    if (NewPage())
        return true;
    // A document that cannot take its first page can take nothing.
    m_pdf.reset();
    m_fileName.clear();
    return false;
}

bool PDFReportFile::Write(const wxString& markup)
{
    m_buffer += markup;
    if (m_inParagraph)
        return true;
    wxLogDebug("\n=====================================\n");
    wxLogDebug("%s", m_buffer);
    const bool written = m_pdf && m_pdf->WriteMarkup(m_buffer);
    // Cleared even after a failed write, so that a bad block does not spoil the next one.
    m_buffer.clear();
    return written;
}

void PDFReportFile::BeginParagraph(const wxString& style)
{
    if (m_inParagraph)
        EndParagraph();
    // Set before the opening tags are written; otherwise Write would pass them on as an unfinished
    // block.
    m_inParagraph = true;
    const ParagraphStyle& paragraph = FindParagraphStyle(style);
    Write(paragraph.opening);
    m_fontOpen = paragraph.fontOpen;
    m_boldOpen = paragraph.boldOpen;
}

void PDFReportFile::WriteText(const wxString& text, bool bold)
{
    if (bold)
        Write("<b>");
    Write(text);
    if (bold)
        Write("</b>");
}

bool PDFReportFile::EndParagraph()
{
    // Inner tags close first, the reverse of the order in which the table opens them.
    if (m_boldOpen)
        Write("</b>");
    if (m_fontOpen)
        Write("</font>");
    if (m_inParagraph)
        Write("</p>");
    // Cleared before the empty Write, which then no longer holds the buffer back and returns the
    // block's result.
    m_fontOpen = m_boldOpen = m_inParagraph = false;
    return Write(wxString());
}

void PDFReportFile::EndAll()
{
    EndParagraph();
    m_inParagraph = false;
    Write(wxString());
}

bool PDFReportFile::Close()
{
    // Pending markup is finished even without a document, so that nothing
    // is left collected once the report is closed.
    if (!m_buffer.empty())
        EndAll();
    if (!m_fileName.empty() && m_pdf)
        Save();
    m_fileName.clear();
    m_pdf.reset();
    return true;
}
