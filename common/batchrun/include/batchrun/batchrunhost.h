// The few things a batch run needs from its front end: a person's answers,
// progress with cancel, and the gathered messages. The GUI answers with
// dialogs, the command line from its options and the terminal. How a host
// shows that it is busy is its own affair.
#pragma once

#include "batchrun/overwriteanswer.h"

#include <wx/string.h>

class BatchRunHost
{
public:
    virtual ~BatchRunHost() = default;

    /// Shows progress from 0 to maximum with a way to cancel.
    virtual void ShowProgress(int maximum) = 0;
    /// Moves the progress to value; this is where a cancel request is noticed.
    virtual void UpdateProgress(int value) = 0;
    /// True once the user asked to cancel; the run stops after the current image.
    virtual bool WasCancelled() const = 0;
    virtual void HideProgress() = 0;
    /// The output is open and the images come next: the time a person spent
    /// in the save chooser is no part of the run's estimate from here on.
    virtual void OutputOpened() {}

    /// Asks for the file name of a single output. folder is the start folder;
    /// on true, path is the chosen file and folder the folder the user ended in.
    virtual bool ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path) = 0;
    /// True when the chooser itself asks before it names an existing file and
    /// names only a file that may be written, as the save dialog does;
    /// otherwise the run asks with AskOverwrite and checks the file.
    virtual bool ChooserAsksBeforeReplacing() const = 0;

    /// Asks whether the existing file at path may be overwritten, and whether
    /// the answer holds for every further file.
    virtual OverwriteAnswer AskOverwrite(const wxString& path) = 0;

    /// The run is over: show the messages gathered during it and sound the bell.
    /// The final count is logged after this.
    virtual void ShowGatheredMessages() = 0;
};
