#include "harudocument.h"

#include "files/atomicoutputfile.h"

#include <wx/log.h>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// Base-14 fonts take their text as Windows-1252 bytes under this name.
constexpr const char* kFontEncoding = "WinAnsiEncoding";

// By default libharu hangs every page on the root of the page tree and caps
// that list at 32,767, refusing the next page. Pages go into nodes of this
// size below the root instead: the largest array the PDF reference's
// implementation limits promise every reader. The library's next limit is
// then its cap on objects (8,388,607, three per page): about 2.8 million pages.
constexpr HPDF_UINT kPagesPerTreeNode = 8191;

float ToPoints(double mm)
{
    return static_cast<float>(mm * kPointsPerMm);
}

float Channel(std::uint32_t color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

}  // namespace

HaruDocument::HaruDocument() : m_doc(HPDF_New(&HaruDocument::OnError, this))
{
    // Document information is written as UTF-16, so it can hold any text.
    // The page tree is set up before the first page, as libharu requires.
    if (m_doc)
        Check(HPDF_UseUTFEncodings(m_doc), "HPDF_UseUTFEncodings") &&
            Check(HPDF_SetCurrentEncoder(m_doc, "UTF-8"), "HPDF_SetCurrentEncoder") &&
            Check(HPDF_SetPagesConfiguration(m_doc, kPagesPerTreeNode),
                  "HPDF_SetPagesConfiguration");
}

HaruDocument::~HaruDocument()
{
    if (m_doc)
        HPDF_Free(m_doc);
}

void HaruDocument::OnError(HPDF_STATUS error, HPDF_STATUS detail, void* self)
{
    auto* document = static_cast<HaruDocument*>(self);
    document->m_error = error;
    document->m_errorDetail = detail;
}

bool HaruDocument::Check(HPDF_STATUS status, const char* what)
{
    return status == HPDF_OK || Fail(what);
}

bool HaruDocument::CheckHandle(const void* handle, const char* what)
{
    return handle != nullptr || Fail(what);
}

bool HaruDocument::Fail(const char* what)
{
    // The error handler has recorded libharu's reason.
    wxLogDebug("PDF: %s failed, libharu error 0x%04lX, detail %lu", what,
               static_cast<unsigned long>(m_error), static_cast<unsigned long>(m_errorDetail));
    ClearError();
    return false;
}

void HaruDocument::ClearError()
{
    HPDF_ResetError(m_doc);
    m_error = m_errorDetail = HPDF_OK;
}

bool HaruDocument::SetInfo(HPDF_InfoType field, const wxString& text)
{
    return Check(HPDF_SetInfoAttr(m_doc, field, text.utf8_str()), "HPDF_SetInfoAttr");
}

bool HaruDocument::SetCreationDate(const wxDateTime& moment)
{
    const wxDateTime::Tm utc = moment.GetTm(wxDateTime::UTC);
    // 'Z' with zero offsets: libharu writes a malformed date for 'Z' with others.
    HPDF_Date date{utc.year, utc.mon + 1, utc.mday, utc.hour, utc.min, utc.sec, 'Z', 0, 0};
    return Check(HPDF_SetInfoDateAttr(m_doc, HPDF_INFO_CREATION_DATE, date),
                 "HPDF_SetInfoDateAttr");
}

bool HaruDocument::SetOneColumnLayout()
{
    return Check(HPDF_SetPageLayout(m_doc, HPDF_PAGE_LAYOUT_ONE_COLUMN), "HPDF_SetPageLayout");
}

bool HaruDocument::FitFirstPageOnOpen()
{
    HPDF_Page first = HPDF_GetPageByIndex(m_doc, 0);
    if (!CheckHandle(first, "HPDF_GetPageByIndex"))
        return false;
    HPDF_Destination fit = HPDF_Page_CreateDestination(first);
    return CheckHandle(fit, "HPDF_Page_CreateDestination") &&
           Check(HPDF_Destination_SetFit(fit), "HPDF_Destination_SetFit") &&
           Check(HPDF_SetOpenAction(m_doc, fit), "HPDF_SetOpenAction");
}

bool HaruDocument::AddA4Page(bool landscape)
{
    HPDF_Page page = HPDF_AddPage(m_doc);
    if (!CheckHandle(page, "HPDF_AddPage"))
        return false;
    m_page = page;
    return Check(HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4,
                                   landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT),
                 "HPDF_Page_SetSize");
}

double HaruDocument::PageWidth() const
{
    return HPDF_Page_GetWidth(m_page) / kPointsPerMm;
}

double HaruDocument::PageHeight() const
{
    return HPDF_Page_GetHeight(m_page) / kPointsPerMm;
}

HPDF_Font HaruDocument::Font(const char* fontName)
{
    HPDF_Font font = HPDF_GetFont(m_doc, fontName, kFontEncoding);
    return CheckHandle(font, "HPDF_GetFont") ? font : nullptr;
}

double HaruDocument::CharWidth(const char* fontName, double size, unsigned char code)
{
    HPDF_Font font = Font(fontName);
    if (!font)
        return 0;
    // Font metrics come in thousandths of the font size.
    const HPDF_TextWidth width = HPDF_Font_TextWidth(font, &code, 1);
    // This call has no result code; a failure shows in the recorded error.
    if (!Check(m_error, "HPDF_Font_TextWidth"))
        return 0;
    return width.width * size / 1000.0 / kPointsPerMm;
}

bool HaruDocument::DrawText(const char* fontName, const TextStyle& style, double x, double baseline,
                            const std::string& bytes, double wordSpacing)
{
    HPDF_Font font = Font(fontName);
    if (!font || !m_page || !Check(HPDF_Page_BeginText(m_page), "HPDF_Page_BeginText"))
        return false;
    const bool drawn =
        Check(HPDF_Page_SetFontAndSize(m_page, font, static_cast<float>(style.size)),
              "HPDF_Page_SetFontAndSize") &&
        Check(HPDF_Page_SetRGBFill(m_page, Channel(style.color, 16), Channel(style.color, 8),
                                   Channel(style.color, 0)),
              "HPDF_Page_SetRGBFill") &&
        Check(HPDF_Page_SetWordSpace(m_page, ToPoints(wordSpacing)), "HPDF_Page_SetWordSpace") &&
        Check(HPDF_Page_TextOut(m_page, ToPoints(x),
                                HPDF_Page_GetHeight(m_page) - ToPoints(baseline), bytes.c_str()),
              "HPDF_Page_TextOut");
    // A text object left open would make every later page operation fail.
    const bool closed = Check(HPDF_Page_EndText(m_page), "HPDF_Page_EndText");
    return drawn && closed;
}

bool HaruDocument::SaveToFile(const wxString& fileName)
{
    // Not HPDF_SaveToFile: it ignores the result of fclose, so the last
    // buffered bytes could be lost on a full disk with the save reported done.
    std::string bytes;
    if (!SaveToMemory(bytes))
        return false;
    AtomicOutputFile file;
    if (!file.Open(fileName, AtomicOutputFile::OtherEntry::WriteInPlace))
        return false;
    if (file.File().Write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    // A report is one file a user waits for: on the disk before it is called saved.
    return file.Commit(AtomicOutputFile::Durability::Synced) == AtomicOutputFile::Placed::Done;
}

bool HaruDocument::SaveToMemory(std::string& bytes)
{
    if (!Check(HPDF_SaveToStream(m_doc), "HPDF_SaveToStream"))
        return false;
    HPDF_UINT32 size = HPDF_GetStreamSize(m_doc);
    bytes.assign(size, '\0');
    const HPDF_STATUS read =
        HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    // Reading exactly to the end may be reported as the end of the stream.
    if (read == HPDF_STREAM_EOF)
        ClearError();
    else if (!Check(read, "HPDF_ReadFromStream"))
        return false;
    bytes.resize(size);
    return true;
}
