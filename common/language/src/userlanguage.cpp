/*
 * Works out the languages for the program's texts from the environment and installs the first
 * message catalog that loads. ChooseTextLanguages does the choosing and reads variables only
 * through the function it is given; SetUpUserLanguage feeds it the real environment and walks the
 * resulting list in order. The translations object it installs is global to the process.
 */
#include "language/userlanguage.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include <clocale>
#include <cstdlib>

namespace {

wxString MessagesLocale(const std::function<wxString(const char*)>& getenv)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        wxString value = getenv(name);
        // An empty variable counts as unset: LC_ALL="" with LANG="de_DE.UTF-8" gives
        // "de_DE.UTF-8".
        if (!value.empty())
            return value;
    }
    return wxString();
}

bool IsEnglishOnly(const wxString& locale)
{
    // Without the character set cut off, "C.UTF-8" would not count as English.
    wxString language = locale.BeforeFirst('.').BeforeFirst('@');
    return locale.empty() || language == "C" || language == "POSIX";
}

// "de_DE.UTF-8@euro" names the catalog language "de_DE".
wxString CatalogLanguage(const wxString& locale)
{
    return locale.BeforeFirst('.').BeforeFirst('@');
}

}  // namespace

std::vector<wxString> ChooseTextLanguages(const std::function<wxString(const char*)>& getenv)
{
    const wxString locale = MessagesLocale(getenv);
    std::vector<wxString> languages;
    if (IsEnglishOnly(locale))
        return languages;
    // LANGUAGE="fr:de" under LANG="de_AT.UTF-8" gives fr, de, de_AT.
    for (const wxString& entry : wxStringTokenize(getenv("LANGUAGE"), ":")) {
        if (!entry.empty())
            languages.push_back(CatalogLanguage(entry));
    }
    languages.push_back(CatalogLanguage(locale));
    return languages;
}

void SetUpUserLanguage(const wxString& domain, const wxString& catalogFolder)
{
    {
        // A locale that is not installed is no error worth a message box.
        wxLogNull quiet;
        wxUILocale::UseDefault();
    }
    // Numbers in every output are written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");

    const std::vector<wxString> languages = ChooseTextLanguages([](const char* name) {
        const char* value = std::getenv(name);
        return value ? wxString(value) : wxString();
    });
    auto* translations = new wxTranslations;
    // Set takes ownership, so the object is not deleted here.
    wxTranslations::Set(translations);
    if (!catalogFolder.empty())
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalogFolder);
    // English is the texts' own language: no catalog is looked for.
    translations->SetLanguage(languages.empty() ? wxString("en") : languages.front());
    wxLogNull quiet;
    for (const wxString& language : languages) {
        // English needs no catalog, so it ends the search: with "en:de" German is never tried.
        if (language.StartsWith("en"))
            return;
        translations->SetLanguage(language);
        if (translations->AddCatalog(domain)) {
            translations->AddStdCatalog();
            return;
        }
    }
    // No catalog of ours: the toolkit's own texts may still have one.
    if (!languages.empty()) {
        // The loop left the last language tried in place; go back to the preferred one.
        translations->SetLanguage(languages.front());
        translations->AddStdCatalog();
    }
}

wxString InstalledCatalogFolder(int foldersUp)
{
    wxFileName folder(wxStandardPaths::Get().GetExecutablePath());
    // With foldersUp 1, /usr/bin/app leads to /usr/share/locale.
    for (int up = 0; up < foldersUp; ++up)
        folder.RemoveLastDir();
    folder.AppendDir("share");
    folder.AppendDir("locale");
    return folder.GetPath();
}
