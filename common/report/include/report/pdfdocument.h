// A PDF document in the terms the report uses: A4 pages, lengths in
// millimetres, the base-14 fonts Helvetica and Courier, margins, a line
// height, and blocks of markup (see pdfmarkup.h) laid out from the current
// position with automatic page breaks. Built on libharu.
#pragma once

#include <wx/datetime.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class HaruDocument;
struct StyledRun;
struct TextLine;
struct TextStyle;
enum class ParagraphAlign;

class PdfDocument
{
public:
    /// `orientation` is wxPORTRAIT or wxLANDSCAPE; pages are added by AddPage.
    explicit PdfDocument(int orientation);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    /// False when the document could not be created; everything else then fails.
    bool IsOk() const;

    void SetCreator(const wxString& creator);
    void SetTitle(const wxString& title);
    void SetAuthor(const wxString& author);
    void SetSubject(const wxString& subject);
    void SetCreationDate(const wxDateTime& moment);
    /// A viewer opens the document with the whole first page fitted into its
    /// window and shows the pages as one continuous column.
    void SetDisplayFullPageContinuous();

    /// `family` "Helvetica" or "Courier" (any case), `style` "" (regular) or
    /// "B" (bold), `size` in points. False, and the font unchanged, otherwise.
    bool SetFont(const wxString& family, const wxString& style, double size);
    /// Distance from one line's baseline to the next.
    void SetLineHeight(double height);
    /// A negative `right` makes the right margin equal to the left one.
    void SetMargins(double left, double top, double right = -1);

    /// Starts a page; text continues at its top left margin. False when the
    /// page could not be added (libharu's limits, memory): the next block
    /// then asks for a page again instead of landing on the page before.
    bool AddPage(int orientation, wxPaperSize paperSize = wxPAPER_A4);
    /// Lays the block out at the current position. A block that is not
    /// well-formed is dropped with a debug log line; false then.
    bool WriteMarkup(const wxString& markup);

    /// Finishes the document and writes it; false when it cannot be written.
    bool SaveAsFile(const wxString& fileName);
    /// Finishes the document and returns its bytes; false on failure.
    bool SaveToMemory(std::string& bytes);

private:
    const char* FontName(bool bold) const;
    TextStyle OuterStyle() const;
    double CharWidth(const TextStyle& style, unsigned char code);
    bool WriteLines(const std::vector<StyledRun>& runs, ParagraphAlign align);
    bool DrawLine(const TextLine& line, double x, double wordSpacing);
    bool BreakPageIfFull();
    void NewLine();
    void EndLine();
    bool PrepareSave();

    std::unique_ptr<HaruDocument> m_haru;
    int m_orientation;
    bool m_courier = false;
    bool m_bold = false;
    double m_fontSize = 12;
    double m_lineHeight = 5;
    double m_leftMargin = 10;
    double m_topMargin = 10;
    double m_rightMargin = 10;
    bool m_fitFirstPage = false;
    bool m_pageMissing = true;  ///< no page yet, or the last one asked for was refused
    double m_x = 0;
    double m_y = 0;
};
