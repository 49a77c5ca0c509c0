// Where a link the user named as an output leads. A single output named
// through a link to a file is written at the link's end, as any file is.
#pragma once

#include <wx/string.h>

#include <optional>

/// The end of a chain of links.
struct LinkEnd
{
    wxString name;
    bool exists = false;  ///< a regular file is there, else nothing is
};

/// Where the chain of links at path ends, when it ends at a regular file or
/// at a name nothing is at (a dangling link); nothing for any other end (a
/// device, a pipe, a terminal, an open file through /proc) and for a chain
/// that cannot be followed. A name that is no link is its own end.
std::optional<LinkEnd> FollowLinkToFile(const wxString& path);
