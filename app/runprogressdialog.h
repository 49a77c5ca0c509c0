// The progress dialog of a batch run: the toolkit's generic dialog, whose
// clock can start again once the output is open, with a named progress bar.
#pragma once

#include <wx/progdlg.h>

class RunProgressDialog : public wxGenericProgressDialog
{
public:
    RunProgressDialog(int maximum, wxWindow* parent);

    /// Starts the elapsed time and the estimate from now: the dialog is up
    /// while the user is still in the save chooser, which is no part of the run.
    void RestartClock();
};
