#include "files_ui/overwritedialog.h"

#include "files/overwritequestion.h"

#include "resources.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

int ShowOverwriteQuestion(const wxString& fileName, bool cancelLabel, bool offerKeepAll,
                          wxWindow* parent, bool* applyToAll)
{
    long style = wxYES_NO | wxYES_DEFAULT | wxICON_EXCLAMATION;
    if (offerKeepAll)
        style |= wxHELP;
    if (applyToAll) {
        style |= wxCANCEL;
        *applyToAll = false;
    }

    wxMessageDialog dialog(parent, OverwriteQuestionText(fileName, offerKeepAll), _("Warning"),
                           style);
    dialog.SetIcon(LoadResourceIcon("programicon"));
    // The No button carries YES TO ALL, and the Cancel button the plain
    // decline, so that Escape and closing the box decline this file only.
    if (applyToAll)
        dialog.SetYesNoCancelLabels(wxID_YES, _("YES TO &ALL"),
                                    cancelLabel ? wxID_CANCEL : wxID_NO);
    if (offerKeepAll)
        dialog.SetHelpLabel(_("&KEEP ALL"));

    switch (dialog.ShowModal()) {
    case wxID_YES:
        return wxID_YES;
    case wxID_NO:
        if (!applyToAll)
            return wxID_NO;
        *applyToAll = true;
        return wxID_YES;
    case wxID_HELP:
        if (applyToAll)
            *applyToAll = true;
        return wxID_DUPLICATE;
    default:  // Cancel, Escape or the box closed
        return wxID_NO;
    }
}
