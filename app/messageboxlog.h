// The program's log target: one error at a time in a box that can copy
// its text, so a user can paste it into a report.
#pragma once

#include <wx/apptrait.h>
#include <wx/log.h>

class MessageBoxLog : public wxLogGui
{
public:
    /// Shows the pending messages; the toolkit's box for several of them gets
    /// a name for its Details list, which it draws itself.
    void Flush() override;

private:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
};

/// Makes MessageBoxLog the log target the toolkit creates when it first needs one.
class MessageBoxLogTraits : public wxGUIAppTraits
{
public:
    wxLog* CreateLogTarget() override;
};
