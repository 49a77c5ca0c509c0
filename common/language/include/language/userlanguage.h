#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// The languages the program's texts should be in, best first, by gettext's
// rule: LC_ALL, then LC_MESSAGES, then LANG name the locale; under C or
// POSIX (or none) the texts stay English and LANGUAGE is ignored, otherwise
// LANGUAGE's colon-separated list comes first. An empty list means English.
// getenv returns the variable's value, empty when unset.
std::vector<wxString> ChooseTextLanguages(const std::function<wxString(const char*)>& getenv);

// Sets the user's locale for the toolkit (GTK's dialogs follow it), keeps
// numbers in the C form for every output, and loads the program's catalog
// (domain) and the toolkit's in the chosen language from catalogFolder (or
// the standard places). Call before any thread starts.
void SetUpUserLanguage(const wxString& domain, const wxString& catalogFolder);

// The folder of the installed catalogs, share/locale beside the folder that
// is foldersUp above the running program (bin/ is 1, libexec/vantrell/ 2).
wxString InstalledCatalogFolder(int foldersUp = 1);
