#include "harurefusals.h"

#include <hpdf.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

HaruRefusals g_haruRefusals;

namespace {

/// The library's own function of that name: past this binary where the
/// binary links the library, else in the library the documents module
/// brought in (not in the global scope, which RTLD_NEXT searches).
template <typename Function>
Function LibraryFunction(const char* name)
{
    struct Search
    {
        const char* name;
        void* function;
    } search = {name, dlsym(RTLD_NEXT, name)};
    if (!search.function) {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                auto* search = static_cast<Search*>(data);
                if (!std::strstr(info->dlpi_name, "/libhpdf"))
                    return 0;
                if (void* library = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD)) {
                    search->function = dlsym(library, search->name);
                    dlclose(library);  // only the reference NOLOAD added
                }
                return 1;
            },
            &search);
    }
    return reinterpret_cast<Function>(search.function);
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
