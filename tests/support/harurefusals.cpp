#include "harurefusals.h"

#include <hpdf.h>

#include <dlfcn.h>

HaruRefusals g_haruRefusals;

namespace {

/// The library's own function of that name, found past this binary.
template <typename Function>
Function LibraryFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" HPDF_Page HPDF_AddPage(HPDF_Doc pdf)
{
    static const auto library = LibraryFunction<HPDF_Page (*)(HPDF_Doc)>("HPDF_AddPage");
    if (g_haruRefusals.addPage || !library)
        return nullptr;
    return library(pdf);
}

extern "C" HPDF_STATUS HPDF_Page_TextOut(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, const char* text)
{
    using TextOut = HPDF_STATUS (*)(HPDF_Page, HPDF_REAL, HPDF_REAL, const char*);
    static const auto library = LibraryFunction<TextOut>("HPDF_Page_TextOut");
    if (g_haruRefusals.textOut || !library)
        return HPDF_PAGE_INVALID_GMODE;
    return library(page, x, y, text);
}
