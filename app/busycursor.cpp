/*
 * Loads an animated cursor with wx's log silenced, and falls back to the stock hourglass.
 */
#include "busycursor.h"

#include <wx/filefn.h>
#include <wx/log.h>

wxCursor LoadBusyCursor(const wxString& cursorFile)
{
    wxCursor cursor;
    if (wxFileExists(cursorFile)) {
        wxLogNull quiet;
        cursor = wxCursor(cursorFile, wxBITMAP_TYPE_ANI, 0, 0);
    }
    return cursor.IsOk() ? cursor : *wxHOURGLASS_CURSOR;
}
