// The program's log target: one error at a time in a box that can copy
// its text, so a user can paste it into a report.
#pragma once

#include <wx/apptrait.h>
#include <wx/log.h>

class MyLogGui : public wxLogGui
{
private:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
};

/// Makes MyLogGui the log target the toolkit creates when it first needs one.
class MyAppTraits : public wxGUIAppTraits
{
public:
    wxLog* CreateLogTarget() override;
};
