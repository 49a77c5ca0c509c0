/*
 * Switches the process between a user's locale and the tests' C locale, through environment
 * variables and the global translations object.
 */
#include "userlocale.h"

#include "language/userlanguage.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>

bool UseUserLocale(const char* locale)
{
    locale_t installed = newlocale(LC_ALL_MASK, locale, nullptr);
    if (!installed)
        return false;
    freelocale(installed);
    // LC_ALL takes precedence over LANG, so it must go.
    unsetenv("LC_ALL");
    setenv("LANG", locale, 1);
    SetUpUserLanguage("vantrell", VANTRELL_CATALOG_FOLDER);
    return true;
}

void UseTestLocale()
{
    setenv("LC_ALL", "C", 1);
    unsetenv("LANG");
    std::setlocale(LC_ALL, "C");
    wxTranslations::Set(nullptr);
}
