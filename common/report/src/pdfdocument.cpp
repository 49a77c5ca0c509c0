/*
 * Lays markup blocks out as lines of text on A4 pages and passes the drawing to HaruDocument.
 * WriteMarkup parses a block into items, gathers neighbouring text items into runs and flushes
 * them through WriteLines, which breaks them into lines that DrawLine puts on the page. The
 * position m_x, m_y, in millimetres from the top left corner, carries over from block to block, so
 * a new block continues where the last one stopped. Both save methods go through PrepareSave
 * first.
 */
#include "report/pdfdocument.h"

#include "cp1252text.h"
#include "harudocument.h"
#include "pdflinebreaker.h"
#include "pdfmarkup.h"

#include <wx/log.h>

#include <algorithm>

namespace {

// The automatic page break keeps this much paper free at the bottom.
constexpr double kBottomMargin = 20;
// Positions are sums of font metrics; this absorbs their rounding.
constexpr double kTolerance = 1e-6;
constexpr double kMmPerPoint = 25.4 / 72.0;

}  // namespace

PdfDocument::PdfDocument(int orientation)
    : m_haru(std::make_unique<HaruDocument>()), m_orientation(orientation)
{
}

// Defined here because the header only declares HaruDocument, and unique_ptr needs the complete
// type to delete it.
PdfDocument::~PdfDocument() = default;

bool PdfDocument::IsOk() const
{
    return m_haru->IsOk();
}

void PdfDocument::SetCreator(const wxString& creator)
{
    m_haru->SetInfo(HPDF_INFO_CREATOR, creator);
}

void PdfDocument::SetTitle(const wxString& title)
{
    m_haru->SetInfo(HPDF_INFO_TITLE, title);
}

void PdfDocument::SetAuthor(const wxString& author)
{
    m_haru->SetInfo(HPDF_INFO_AUTHOR, author);
}

void PdfDocument::SetSubject(const wxString& subject)
{
    m_haru->SetInfo(HPDF_INFO_SUBJECT, subject);
}

void PdfDocument::SetCreationDate(const wxDateTime& moment)
{
    m_haru->SetCreationDate(moment);
}

void PdfDocument::SetDisplayFullPageContinuous()
{
    m_haru->SetOneColumnLayout();
    // The open action needs a page to point at; it is set when saving.
    m_fitFirstPage = true;
}

bool PdfDocument::SetFont(const wxString& family, const wxString& style, double size)
{
    const bool courier = family.IsSameAs("Courier", false);
    if (!courier && !family.IsSameAs("Helvetica", false))
        return false;
    const bool bold = style.IsSameAs("B", false);
    if (!bold && !style.empty())
        return false;
    // Written as a negation so that NaN is refused as well as zero and negative sizes.
    if (!(size > 0))
        return false;
    // Nothing is assigned until all three arguments have passed, so a refused call leaves the old
    // font whole.
    m_courier = courier;
    m_bold = bold;
    m_fontSize = size;
    return true;
}

void PdfDocument::SetLineHeight(double height)
{
    m_lineHeight = height;
}

void PdfDocument::SetMargins(double left, double top, double right)
{
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right < 0 ? left : right;
}

bool PdfDocument::AddPage(int orientation, wxPaperSize paperSize)
{
    if (paperSize != wxPAPER_A4) {
        wxLogDebug("PDF: paper size %d is not supported", static_cast<int>(paperSize));
        return false;
    }
    // A refused page leaves HaruDocument still pointing at the page before, so HasPage cannot
    // tell; this flag is what stops text from landing there.
    m_pageMissing = !m_haru->AddA4Page(orientation == wxLANDSCAPE);
    if (m_pageMissing)
        return false;
    // Remembered so that automatic page breaks repeat the orientation of the latest page.
    m_orientation = orientation;
    m_x = m_leftMargin;
    m_y = m_topMargin;
    return true;
}

const char* PdfDocument::FontName(bool bold) const
{
    if (m_courier)
        return bold ? "Courier-Bold" : "Courier";
    return bold ? "Helvetica-Bold" : "Helvetica";
}

TextStyle PdfDocument::OuterStyle() const
{
    TextStyle style;
    style.bold = m_bold;
    style.size = m_fontSize;
    return style;
}

double PdfDocument::CharWidth(const TextStyle& style, unsigned char code)
{
    return m_haru->CharWidth(FontName(style.bold), style.size, code);
}

bool PdfDocument::WriteMarkup(const wxString& markup)
{
    wxString error;
    // The whole block is parsed before anything is drawn, so a malformed one leaves the page and
    // position untouched.
    const std::optional<std::vector<MarkupItem>> items = ParseMarkup(markup, OuterStyle(), error);
    if (!items) {
        wxLogDebug("PDF: markup block dropped (%s): %s", error, markup);
        return false;
    }
    if (m_pageMissing && !AddPage(m_orientation))
        return false;

    bool written = true;
    ParagraphAlign align = ParagraphAlign::Left;
    std::vector<StyledRun> runs;
    for (const MarkupItem& item : *items) {
        if (item.kind == MarkupItemKind::Text) {
            // Converted before layout, so widths are measured on the very bytes that get drawn.
            runs.push_back({item.style, ToCp1252(item.text)});
            continue;
        }
        // Text gathered so far belongs before this break and under the old alignment, so it goes
        // out before either changes. The call stands left of && so that an earlier failure does
        // not skip it.
        written = WriteLines(runs, align) && written;
        runs.clear();
        switch (item.kind) {
        case MarkupItemKind::LineBreak:
            NewLine();
            break;
        case MarkupItemKind::ParagraphStart:
            EndLine();
            align = item.align;
            break;
        case MarkupItemKind::ParagraphEnd:
            EndLine();
            align = ParagraphAlign::Left;
            break;
        case MarkupItemKind::Text:
            break;
        }
    }
    return WriteLines(runs, align) && written;
}

bool PdfDocument::WriteLines(const std::vector<StyledRun>& runs, ParagraphAlign align)
{
    if (runs.empty())
        return true;
    // A block that lost its page draws nothing more.
    if (m_pageMissing)
        return false;
    const double right = m_haru->PageWidth() - m_rightMargin;
    // The first line gets only what is left after m_x, since text may continue a line already
    // begun; the following lines get the full width between the margins.
    const std::vector<TextLine> lines = BreakLines(
        runs, right - m_x, right - m_leftMargin,
        [this](const TextStyle& style, unsigned char code) { return CharWidth(style, code); });
    bool written = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            NewLine();
        const TextLine& line = lines[i];
        // A line without runs still takes its height through NewLine, but does not cause a page
        // break.
        if (line.runs.empty())
            continue;
        // Without its next page, the rest of the block has nowhere to go.
        if (!BreakPageIfFull())
            return false;
        // Computed after the page check, because a new page moves m_x back to the left margin.
        const double room = right - m_x - line.width;
        // The last line of the runs is not stretched, which also covers a line ended by an
        // explicit break. For other justified lines the room is shared out: 6 mm over 3 inner
        // spaces widens each by 2 mm.
        const bool lastOfParagraph = i + 1 == lines.size();
        if (align == ParagraphAlign::Center)
            written = DrawLine(line, m_x + room / 2, 0) && written;
        else if (align == ParagraphAlign::Justify && !lastOfParagraph && line.innerSpaces > 0)
            written = DrawLine(line, m_x, room / line.innerSpaces) && written;
        else
            written = DrawLine(line, m_x, 0) && written;
    }
    return written;
}

bool PdfDocument::DrawLine(const TextLine& line, double x, double wordSpacing)
{
    // The baseline sits in the line box as the add-on's cells put it: half
    // the line height plus 30 % of the largest font size below its top.
    double largest = 0;
    for (const StyledRun& run : line.runs)
        largest = std::max(largest, run.style.size);
    // With line height 4 and size 10 the baseline lies 2 + 0.3 * 10 * 0.353, about 3.06 mm, below
    // m_y.
    const double baseline = m_y + m_lineHeight / 2 + 0.3 * largest * kMmPerPoint;

    bool drawn = true;
    for (const StyledRun& run : line.runs) {
        drawn = m_haru->DrawText(FontName(run.style.bold), run.style, x, baseline, run.bytes,
                                 wordSpacing) &&
                drawn;
        // Moves x on by the width just drawn, word spacing included, so that the next run starts
        // where this one ends.
        for (char byte : run.bytes)
            x += CharWidth(run.style, static_cast<unsigned char>(byte)) +
                 (byte == ' ' ? wordSpacing : 0);
    }
    m_x = x;
    return drawn;
}

bool PdfDocument::BreakPageIfFull()
{
    // On portrait A4, 297 mm high, with line height 4, the last line that fits starts at 273 mm.
    if (m_y + m_lineHeight <= m_haru->PageHeight() - kBottomMargin + kTolerance)
        return true;
    return AddPage(m_orientation);
}

void PdfDocument::NewLine()
{
    // The page bottom is not checked here but when text is about to be drawn, so trailing line
    // breaks do not add an empty page.
    m_x = m_leftMargin;
    m_y += m_lineHeight;
}

void PdfDocument::EndLine()
{
    // Does nothing at the left margin, so a paragraph end followed by a paragraph start gives one
    // new line, not two.
    if (m_x > m_leftMargin + kTolerance)
        NewLine();
}

bool PdfDocument::PrepareSave()
{
    // A PDF needs at least one page.
    if (!m_haru->HasPage() && !AddPage(m_orientation))
        return false;
    if (m_fitFirstPage && !m_haru->FitFirstPageOnOpen())
        return false;
    // The open action stays in the document once set, so a later save need not set it again.
    m_fitFirstPage = false;
    return true;
}

bool PdfDocument::SaveAsFile(const wxString& fileName)
{
    return PrepareSave() && m_haru->SaveToFile(fileName);
}

bool PdfDocument::SaveToMemory(std::string& bytes)
{
    return PrepareSave() && m_haru->SaveToMemory(bytes);
}
