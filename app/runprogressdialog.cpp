/*
 * Dresses the toolkit's generic progress dialog with the program's icon and a name for its bar,
 * and can reset its clock while it is open.
 */
#include "runprogressdialog.h"

#include "accessiblename.h"
#include "resources.h"

#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/time.h>

RunProgressDialog::RunProgressDialog(int maximum, wxWindow* parent)
    : wxGenericProgressDialog(_("Progress"), _("Processing, please wait ..."), maximum, parent,
                              wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME |
                                  wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME)
{
    SetIcon(LoadResourceIcon("programicon"));
    // The toolkit keeps its bar to itself; it is the dialog's only gauge.
    for (wxWindow* child : GetChildren())
        if (auto* bar = dynamic_cast<wxGauge*>(child))
            SetAccessibleName(*bar, _("Progress of the run"));
}

void RunProgressDialog::RestartClock()
{
    // The toolkit's estimate uses m_break as well as the start time, so a value left from the old
    // clock would skew it.
    m_timeStart = wxGetCurrentTime();
    m_break = 0;
}
