// Runs a batch with the program's dialogs: the generic progress dialog, the
// save chooser, the overwrite question, the busy cursor and the log boxes.
// The busy cursor is up from the progress dialog's start to its end, except
// while the user answers the overwrite question.
#pragma once

#include "batchrun/batchrunhost.h"

#include <wx/cursor.h>

#include <chrono>
#include <memory>

class RunProgressDialog;
class wxWindow;

class GuiRunHost : public BatchRunHost
{
public:
    /// parent: the window the dialogs belong to; busyCursor: shown while busy.
    GuiRunHost(wxWindow* parent, const wxCursor& busyCursor);
    ~GuiRunHost() override;

    void ShowProgress(int maximum) override;
    void UpdateProgress(int value) override;
    bool WasCancelled() const override;
    void HideProgress() override;
    void OutputOpened() override;
    bool ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path) override;
    bool ChooserAsksBeforeReplacing() const override { return true; }
    OverwriteAnswer AskOverwrite(const wxString& path) override;
    void ShowGatheredMessages() override;

private:
    wxWindow* m_parent;
    wxCursor m_busyCursor;
    std::unique_ptr<RunProgressDialog> m_progress;
    int m_maximum = 0;
    std::chrono::steady_clock::time_point m_lastUpdate;  ///< of the dialog, shown or updated
};
