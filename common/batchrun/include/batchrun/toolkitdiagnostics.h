// The toolkit's own diagnostics, as both programs set them before it starts.
#pragma once

#include <wx/debug.h>
#include <wx/log.h>

/// A failed toolkit assertion must not stop the user with a dialog or a
/// message, and debug and trace messages are not for them.
inline void QuietToolkitDiagnostics()
{
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
}
