/*
 * Shows a parentless modal error box with the program's icon and blocks until it is closed.
 */
#include "crashreportbox.h"

#include "resources.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

void ShowCrashReportBox()
{
    wxMessageDialog box(nullptr, _("Program has crashed and will terminate."), "Vantrell",
                        wxOK | wxICON_ERROR);
    box.SetIcon(LoadResourceIcon("programicon"));
    box.ShowModal();
}
