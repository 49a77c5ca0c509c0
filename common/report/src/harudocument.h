// The libharu calls of the PDF layer, in millimetres measured from the top
// left corner of the page. libharu reports errors through a C callback: it is
// recorded there and every call's result is checked here; nothing throws.
#pragma once

#include "pdfmarkup.h"

#include <hpdf.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <string>

class HaruDocument
{
public:
    HaruDocument();
    ~HaruDocument();
    HaruDocument(const HaruDocument&) = delete;
    HaruDocument& operator=(const HaruDocument&) = delete;

    /// False when libharu could not create the document (out of memory).
    bool IsOk() const { return m_doc != nullptr; }

    /// Title, author, subject or creator; any Unicode text.
    bool SetInfo(HPDF_InfoType field, const wxString& text);
    /// Written in UTC.
    bool SetCreationDate(const wxDateTime& moment);
    bool SetOneColumnLayout();
    /// Makes a viewer open the first page fitted into its window.
    bool FitFirstPageOnOpen();

    /// Adds an A4 page and makes it the one that is drawn on.
    bool AddA4Page(bool landscape);
    bool HasPage() const { return m_page != nullptr; }
    double PageWidth() const;
    double PageHeight() const;

    /// Width of one character code in one of the base-14 fonts, such as "Courier-Bold".
    double CharWidth(const char* fontName, double size, unsigned char code);
    /// Draws single-byte text with its baseline at `baseline`; `wordSpacing`
    /// widens every space.
    bool DrawText(const char* fontName, const TextStyle& style, double x, double baseline,
                  const std::string& bytes, double wordSpacing);

    bool SaveToFile(const wxString& fileName);
    bool SaveToMemory(std::string& bytes);

private:
    static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* self);
    /// True for HPDF_OK; otherwise the failure is logged and cleared.
    bool Check(HPDF_STATUS status, const char* what);
    /// True for a handle; for null the failure is logged and cleared.
    bool CheckHandle(const void* handle, const char* what);
    bool Fail(const char* what);
    void ClearError();
    HPDF_Font Font(const char* fontName);

    HPDF_Doc m_doc;
    HPDF_Page m_page = nullptr;
    HPDF_STATUS m_error = HPDF_OK;
    HPDF_STATUS m_errorDetail = HPDF_OK;
};
