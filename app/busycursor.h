// The cursor shown while a batch run is working.
#pragma once

#include <wx/cursor.h>

/// The cursor in that file, or the stock wait cursor when the file is
/// missing or unreadable (not reported: any system without the file has
/// a perfectly good wait cursor).
wxCursor LoadBusyCursor(const wxString& cursorFile);
