// Path parts split by hand: building a wxFileName per output cost more
// than the rest of opening it.
#pragma once

#include <wx/string.h>

/// The name part of path: what follows its last "/".
inline wxString NamePart(const wxString& path)
{
    const size_t slash = path.rfind('/');
    return slash == wxString::npos ? path : path.substr(slash + 1);
}

/// The folder the name part is in: the current folder for a bare name.
inline wxString FolderPart(const wxString& path)
{
    const size_t slash = path.rfind('/');
    if (slash == wxString::npos)
        return wxS(".");
    return slash == 0 ? wxString(wxS("/")) : path.substr(0, slash);
}
