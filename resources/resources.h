// The program's pictures by resource name ("programicon", "aboutback", ...),
// embedded in the executable at build time.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>

/// The icon of that name at its default size; an invalid icon when unknown.
wxIcon LoadResourceIcon(const wxString& name);
/// All sizes of the icon of that name (for a frame's icon).
wxIconBundle LoadResourceIconBundle(const wxString& name);
/// The bitmap of that name; an invalid bitmap when unknown.
wxBitmap LoadResourceBitmap(const wxString& name);
